// ParseAmount: the decimal grammar of atof in the classic locale, without the words for infinity or
// not-a-number and without hexadecimal notation.
//
// The accepted prefix is scanned here and rewritten as "<significant digits>e<exp>"
// (no decimal point, so no locale can change its meaning, at most 801 digits and a
// small exponent), which strtod then converts with correct rounding; both glibc
// and the MinGW-w64 runtime are checked for that by tests/converter.
#include "rate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool IsClassicSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits kept for the conversion. A decimal value and its truncation to this many
// significant digits (plus a sticky non-zero digit) round to the same double: every
// midpoint between two doubles has at most 767 significant digits.
constexpr std::size_t kMaxDigits = 800;

// Exponent magnitudes beyond this are saturated while reading the exponent digits;
// any value this far out is far beyond the range of a double.
constexpr std::int64_t kExponentCap = 1000000000000LL;

} // namespace

double ParseAmount(const char* text, std::size_t length) {
    const char* p = text;
    const char* const end = p + length;

    while (p < end && IsClassicSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Significant digits (leading zeros dropped) and the decimal exponent of the
    // last kept digit's position.
    char digits[kMaxDigits + 2];
    std::size_t count = 0;
    bool sticky = false;       // a non-zero digit was dropped after the kept ones
    std::int64_t exponent = 0; // value = <digits> * 10^exponent
    bool anyDigit = false;

    auto takeDigit = [&](char c, bool fractional) {
        anyDigit = true;
        if (count == 0 && c == '0') {
            if (fractional)
                --exponent;
            return;
        }
        if (count < kMaxDigits) {
            digits[count++] = c;
            if (fractional)
                --exponent;
        } else {
            if (c != '0')
                sticky = true;
            if (!fractional)
                ++exponent;
        }
    };

    while (p < end && IsDigit(*p))
        takeDigit(*p++, false);
    if (p < end && *p == '.') {
        const char* q = p + 1;
        while (q < end && IsDigit(*q))
            takeDigit(*q++, true);
        // "." alone, or a sign and ".", is no number; "5." and ".5" are.
        if (!anyDigit)
            return 0.0;
        p = q;
    }
    if (!anyDigit)
        return 0.0;

    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool expNegative = false;
        if (q < end && (*q == '+' || *q == '-')) {
            expNegative = *q == '-';
            ++q;
        }
        if (q < end && IsDigit(*q)) {
            std::int64_t e = 0;
            while (q < end && IsDigit(*q)) {
                if (e < kExponentCap)
                    e = e * 10 + (*q - '0');
                ++q;
            }
            exponent += expNegative ? -e : e;
        }
        // else: "1e" and "1e+" stop before the 'e'.
    }

    if (count == 0)
        return negative ? -0.0 : 0.0;

    // Trailing zeros of the kept digits only move the exponent.
    while (count > 1 && digits[count - 1] == '0' && !sticky) {
        --count;
        ++exponent;
    }

    double magnitude;
    // The value lies in [10^(exponent+count-1), 10^(exponent+count)).
    const std::int64_t magnitudeExp = exponent + static_cast<std::int64_t>(count);
    if (magnitudeExp > 400) {
        magnitude = HUGE_VAL;
    } else if (magnitudeExp < -400) {
        magnitude = 0.0;
    } else {
        if (sticky) {
            digits[count++] = '1';
            --exponent;
        }
        char buffer[kMaxDigits + 2 + 16];
        std::memcpy(buffer, digits, count);
        buffer[count] = 'e';
        // |exponent| <= 400 + kMaxDigits + 1 here.
        long e = static_cast<long>(exponent);
        char* w = buffer + count + 1;
        if (e < 0) {
            *w++ = '-';
            e = -e;
        }
        char rev[8];
        int n = 0;
        do {
            rev[n++] = static_cast<char>('0' + e % 10);
            e /= 10;
        } while (e != 0);
        while (n > 0)
            *w++ = rev[--n];
        *w = '\0';
        magnitude = std::strtod(buffer, nullptr);
    }
    return negative ? -magnitude : magnitude;
}
