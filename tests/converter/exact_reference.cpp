/*
 * Exact reference arithmetic behind the converter tests. BigInt keeps a little-endian vector of
 * 32-bit limbs, and Exact pairs one with powers of 2 and 5, so decimals and doubles are both held
 * without error. CompareExact compares by multiplying only, and ExpandExact turns a value into
 * decimal digits for ReferenceFormat. IsCorrectlyRounded tests a double against the exact
 * midpoints to its neighbours. CheckParsed runs ScanAmount on the text, then sorts out zero and
 * out-of-range cases before testing the parse with IsCorrectlyRounded.
 */
#include "exact_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

namespace ref {

// ---- BigInt --------------------------------------------------------------------

BigInt::BigInt(std::uint64_t value) {
    // Low half first, then high half; Trim removes zero top limbs, so BigInt(0) ends up with no
    // limbs and IsZero holds.
    limbs_.push_back(static_cast<std::uint32_t>(value));
    limbs_.push_back(static_cast<std::uint32_t>(value >> 32));
    Trim();
}

// Keeps the rule that no zero limb sits on top; Compare relies on it to order numbers by limb
// count alone.
void BigInt::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

BigInt BigInt::FromDecimal(const std::string& digits) {
    BigInt result;
    std::size_t i = 0;
    while (i < digits.size()) {
        // Nine digits at most per chunk, since 10^9 fits in 32 bits. For "1234567890123",
        // 123456789 is taken with scale 10^9, then "0123" gives result * 10^4 + 123. An empty
        // string stays zero. Characters are not checked to be digits.
        const std::size_t len = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = 0; j < len; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
            scale *= 10;
        }
        // While result has no limbs MulSmall does nothing and AddSmall supplies the first limb.
        result.MulSmall(scale);
        result.AddSmall(chunk);
        i += len;
    }
    return result;
}

void BigInt::MulSmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // (2^32-1) * factor + carry stays below 2^64, so no bits are lost.
        const std::uint64_t cur = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(cur);
        carry = cur >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed when factor is 0: every limb becomes zero.
    Trim();
}

void BigInt::AddSmall(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t cur = static_cast<std::uint64_t>(limbs_[i]) + carry;
        limbs_[i] = static_cast<std::uint32_t>(cur);
        carry = cur >> 32;
    }
}

// Shifts inside limbs by the remaining bits first, then inserts whole zero words at the bottom.
void BigInt::ShiftLeft(std::uint64_t bits) {
    if (IsZero() || bits == 0)
        return;
    const std::size_t words = static_cast<std::size_t>(bits / 32);
    const unsigned rem = static_cast<unsigned>(bits % 32);
    // Skipped when rem is 0, because shifting a 32-bit limb by 32 is undefined.
    if (rem != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rem);
            limb = (limb << rem) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), words, 0u);
}

void BigInt::MulPow5(std::uint64_t n) {
    // 5^13 is the largest power of 5 below 2^32, so each step is a single MulSmall; the remaining
    // power below 5^13 fits f too.
    while (n >= 13) {
        MulSmall(1220703125u); // 5^13
        n -= 13;
    }
    std::uint32_t f = 1;
    while (n-- > 0)
        f *= 5;
    MulSmall(f);
}

std::string BigInt::ToDecimal() const {
    if (IsZero())
        return "0";
    std::vector<std::uint32_t> work = limbs_;
    std::vector<std::uint32_t> groups; // base 10^9, least significant first
    // Each pass divides the whole number by 10^9 from the top limb down. The remainder is the next
    // group of nine decimal digits, least significant first.
    while (!work.empty()) {
        std::uint64_t rem = 0;
        for (std::size_t i = work.size(); i-- > 0;) {
            // rem is below 10^9, so rem * 2^32 + limb stays below 2^64.
            const std::uint64_t cur = (rem << 32) | work[i];
            work[i] = static_cast<std::uint32_t>(cur / 1000000000u);
            rem = cur % 1000000000u;
        }
        while (!work.empty() && work.back() == 0)
            work.pop_back();
        groups.push_back(static_cast<std::uint32_t>(rem));
    }
    std::string out = std::to_string(groups.back());
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        std::string g = std::to_string(groups[i]);
        // Every group except the top one is padded to nine digits. For example, group 5 becomes
        // "000000005".
        out += std::string(9 - g.size(), '0') + g;
    }
    return out;
}

int Compare(const BigInt& a, const BigInt& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

// ---- Exact values ---------------------------------------------------------------

int CompareExact(const Exact& a, const Exact& b) {
    BigInt x = a.mag;
    BigInt y = b.mag;
    // A zero magnitude's exponents mean nothing, so zeros are decided by magnitude alone.
    if (x.IsZero() || y.IsZero())
        return Compare(x, y);
    // Both sides are scaled to the smaller powers of 2 and 5, using only multiplication. For
    // 3*2^-1 against 1*2^0, y is shifted by 1 to 2, and 3 > 2 gives 1.
    const std::int64_t p5 = std::min(a.p5, b.p5);
    x.MulPow5(static_cast<std::uint64_t>(a.p5 - p5));
    y.MulPow5(static_cast<std::uint64_t>(b.p5 - p5));
    const std::int64_t p2 = std::min(a.p2, b.p2);
    x.ShiftLeft(static_cast<std::uint64_t>(a.p2 - p2));
    y.ShiftLeft(static_cast<std::uint64_t>(b.p2 - p2));
    return Compare(x, y);
}

namespace {

struct Decomposed {
    std::uint64_t m;
    std::int64_t k;
    int biased;
};

// |x| = m * 2^k. Subnormals have no hidden bit and use k = -1074. The sign bit is ignored, so
// FromDouble yields the magnitude. biased is kept so IsCorrectlyRounded can find the bottom of a
// binade.
Decomposed Decompose(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        return {fraction, -1074, 0};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075, biased};
}

} // namespace

Exact FromBinary(std::uint64_t m, std::int64_t k) {
    Exact e;
    e.mag = BigInt(m);
    e.p2 = k;
    return e;
}

Exact FromDouble(double x) {
    const Decomposed d = Decompose(x);
    return FromBinary(d.m, d.k);
}

Exact FromDecimal(const std::string& digits, std::int64_t e10) {
    Exact e;
    e.mag = BigInt::FromDecimal(digits);
    e.p2 = e10;
    // 10^e10 is split as 2^e10 * 5^e10.
    e.p5 = e10;
    return e;
}

DecimalExpansion ExpandExact(const Exact& value) {
    // value = N / 10^f with f = max(0, -p2, -p5).
    const std::int64_t f = std::max<std::int64_t>({0, -value.p2, -value.p5});
    BigInt n = value.mag;
    // Scaling by 10^f makes both exponents non-negative. For 0.375 = 3*2^-3, f = 3 and N = 375;
    // padding to f+1 digits gives "0375", which splits into "0" and "375".
    n.ShiftLeft(static_cast<std::uint64_t>(value.p2 + f));
    n.MulPow5(static_cast<std::uint64_t>(value.p5 + f));
    std::string digits = n.ToDecimal();
    if (static_cast<std::int64_t>(digits.size()) < f + 1)
        digits.insert(0, static_cast<std::size_t>(f + 1) - digits.size(), '0');
    DecimalExpansion out;
    out.integer = digits.substr(0, digits.size() - static_cast<std::size_t>(f));
    out.fraction = digits.substr(digits.size() - static_cast<std::size_t>(f));
    while (!out.fraction.empty() && out.fraction.back() == '0')
        out.fraction.pop_back();
    const std::size_t nz = out.integer.find_first_not_of('0');
    out.integer = nz == std::string::npos ? "0" : out.integer.substr(nz);
    return out;
}

DecimalExpansion ExpandDouble(double x) {
    return ExpandExact(FromDouble(x));
}

std::string ReferenceFormat(double x) {
    const DecimalExpansion e = ExpandDouble(x);
    std::string fraction = e.fraction;
    if (fraction.size() < 3)
        fraction.append(3 - fraction.size(), '0');
    std::string s = e.integer + fraction.substr(0, 2);
    // Digits after the third cannot pull the value below half a hundredth, so the third digit
    // alone decides. For 99.995 the double expands to 99.99500000000000454..., so "9999" carries
    // to "10000" and prints as "100.00".
    if (fraction[2] >= '5') { // at least half a hundredth: away from zero
        std::size_t i = s.size();
        bool carry = true;
        while (carry && i-- > 0) {
            if (s[i] == '9') {
                s[i] = '0';
            } else {
                ++s[i];
                carry = false;
            }
        }
        if (carry)
            s.insert(0, 1, '1');
    }
    // Taken from signbit, so -0.0 and tiny negatives keep their '-'.
    std::string out = std::signbit(x) ? "-" : "";
    out += s.substr(0, s.size() - 2) + "." + s.substr(s.size() - 2);
    return out;
}

bool IsCorrectlyRounded(const std::function<int(const Exact&)>& compareWithMagnitude,
                        bool magnitudeIsZero, bool negative, double x) {
    // Even a zero result must carry the expected sign; NaN never matches.
    if (std::isnan(x) || std::signbit(x) != negative)
        return false;
    const double a = std::fabs(x);
    if (magnitudeIsZero)
        return a == 0.0;
    if (std::isinf(a)) // at least the midpoint between DBL_MAX and 2^1024
        return compareWithMagnitude(FromBinary((std::uint64_t{1} << 54) - 1, 970)) >= 0;
    const Decomposed d = Decompose(a);
    const bool odd = (d.m & 1) != 0;
    // The upper midpoint is (2m+1)*2^(k-1). V may equal it only when m is even, since ties go to
    // even.
    int c = compareWithMagnitude(FromBinary(2 * d.m + 1, d.k - 1));
    if (c > 0 || (c == 0 && odd))
        return false;
    // Zero has no smaller non-negative neighbour, so passing the upper check is enough.
    if (a == 0.0)
        return true;
    // At a power-of-two significand the gap below is half as wide, so the lower midpoint is
    // (4m-1)*2^(k-2). At biased 1 the next value down is the largest subnormal with the same
    // spacing, so the ordinary midpoint is used.
    const Exact lower = (d.m == (std::uint64_t{1} << 52) && d.biased > 1)
                            ? FromBinary(4 * d.m - 1, d.k - 2)
                            : FromBinary(2 * d.m - 1, d.k - 1);
    c = compareWithMagnitude(lower);
    return !(c < 0 || (c == 0 && odd));
}

bool IsCorrectlyRounded(const Exact& magnitude, bool negative, double x) {
    return IsCorrectlyRounded([&](const Exact& m) { return CompareExact(magnitude, m); },
                              magnitude.mag.IsZero(), negative, x);
}

double NearestDoubleNear(const Exact& magnitude, bool negative, double guess) {
    if (IsCorrectlyRounded(magnitude, negative, guess))
        return guess;
    double up = guess;
    double down = guess;
    // Alternates one ulp up and one ulp down, four steps each way. A step may reach infinity,
    // which IsCorrectlyRounded handles.
    for (int i = 0; i < 4; ++i) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        if (IsCorrectlyRounded(magnitude, negative, up))
            return up;
        if (IsCorrectlyRounded(magnitude, negative, down))
            return down;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// ---- Reference scanner ----------------------------------------------------------

ScannedNumber ScanAmount(const std::string& text) {
    // The six classic white-space characters as an explicit set, independent of the current
    // locale.
    static const char kSpaces[] = {' ', '\t', '\n', '\v', '\f', '\r'};
    auto isSpace = [](char c) {
        return std::find(std::begin(kSpaces), std::end(kSpaces), c) != std::end(kSpaces);
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    ScannedNumber out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        out.negative = text[i++] == '-';
    std::size_t intStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    std::string digits = text.substr(intStart, i - intStart);
    std::int64_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && isDigit(text[j]))
            ++j;
        fractionDigits = static_cast<std::int64_t>(j - i - 1);
        // A point with no digit on either side is no number, so the sign and point are not
        // accepted either.
        if (digits.empty() && fractionDigits == 0)
            return ScannedNumber{}; // a lone point
        digits += text.substr(i + 1, j - i - 1);
        i = j;
    }
    // No mantissa digits, as in "+" or "e5": found stays false and length stays 0.
    if (digits.empty())
        return ScannedNumber{};
    out.found = true;
    out.digits = digits;
    out.fractionDigits = fractionDigits;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        // The exponent counts only if a digit follows the optional sign. Otherwise length stops
        // before the 'e', so "1e+" accepts just "1".
        if (j < n && isDigit(text[j])) {
            std::int64_t e = 0;
            for (; j < n && isDigit(text[j]); ++j)
                e = std::min<std::int64_t>(e * 10 + (text[j] - '0'), 1000000000000000LL);
            out.exponent = expNegative ? -e : e;
            i = j;
        }
    }
    out.length = i;
    return out;
}

std::string CheckParsed(const std::string& text, double parsed) {
    const ScannedNumber s = ScanAmount(text);
    auto fail = [&](const std::string& why) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", parsed);
        return why + " (got " + buf + ")";
    };
    if (!s.found) {
        if (parsed == 0.0 && !std::signbit(parsed))
            return "";
        return fail("no number: expected +0");
    }
    const std::size_t nz = s.digits.find_first_not_of('0');
    if (nz == std::string::npos) {
        if (parsed == 0.0 && std::signbit(parsed) == s.negative)
            return "";
        return fail("zero with the text's sign expected");
    }
    // Leading zeros are dropped: the value is unchanged and magnitudeExp must count significant
    // digits only.
    const std::string significant = s.digits.substr(nz);
    const std::int64_t e10 = s.exponent - s.fractionDigits;
    // The value lies in [10^(magnitudeExp-1), 10^magnitudeExp). For "-.5e-3x": digits "5", one
    // fraction digit, exponent -3, so e10 = -4 and magnitudeExp = -3.
    const std::int64_t magnitudeExp = e10 + static_cast<std::int64_t>(significant.size());
    // Above 10^399 lies beyond DBL_MAX, and below 10^-400 lies under half the smallest subnormal.
    // Both cases are settled without exact arithmetic, which also keeps BigInts small when
    // exponents saturate.
    if (magnitudeExp > 400) {
        if (std::isinf(parsed) && std::signbit(parsed) == s.negative)
            return "";
        return fail("infinity expected");
    }
    if (magnitudeExp < -400) {
        if (parsed == 0.0 && std::signbit(parsed) == s.negative)
            return "";
        return fail("zero expected");
    }
    if (IsCorrectlyRounded(FromDecimal(significant, e10), s.negative, parsed))
        return "";
    return fail("not the correctly rounded value of the prefix \"" + text.substr(0, s.length) +
                "\"");
}

} // namespace ref
