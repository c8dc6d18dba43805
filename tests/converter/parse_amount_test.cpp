// ParseAmount: the decimal grammar of atof, with an explicit
// table for the texts the C library would read differently, and a differential
// test against the exact value of the accepted prefix (tests/converter/exact_reference)
// and against strtod on that prefix, on random and hard texts.
#include "double_bits.h"
#include "exact_reference.h"
#include "converter/rate.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    std::string text;
    double expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

void ExpectSameDouble(double got, double expected, const std::string& text) {
    EXPECT_EQ(Bits(got), Bits(expected))
        << "text \"" << text << "\": got " << Hex(got) << ", expected " << Hex(expected);
}

TEST(ParseAmountTest, Table) {
    const std::string zeros1000(1000, '0');
    const ParseCase cases[] = {
        // Not numbers for this grammar, though strtod reads them.
        {"inf", 0.0},
        {"INF", 0.0},
        {"-inf", 0.0},
        {"infinity", 0.0},
        {"nan", 0.0},
        {"NaN(123)", 0.0},
        {"-nan", 0.0},
        {"0x10", 0.0},
        {"0X1p3", 0.0},
        {"-0x10", -0.0},
        {"0x", 0.0},
        {" 0x1A", 0.0},
        // Leading white space is exactly the classic isspace set.
        {" \t\n\v\f\r42", 42.0},
        {"\xA0"
         "5",
         0.0}, // no-break space in Windows-1252 is no space
        {"\x1C"
         "5",
         0.0},
        // Signs and points without digits.
        {"", 0.0},
        {"+", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {"+.e5", 0.0},
        {".e1", 0.0},
        {"e5", 0.0},
        {"- 5", 0.0},
        {"--5", 0.0},
        {"+-5", 0.0},
        {"abc", 0.0},
        // Exponent forms.
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1e-", 1.0},
        {"1E3", 1000.0},
        {"1e+5", 100000.0},
        {"2.5e-1", 0.25},
        {"1e3.5", 1000.0},
        {"1ee5", 1.0},
        // Points.
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5e-3x", -0.0005},
        {"1..5", 1.0},
        {"1.2.3", 1.2},
        {"1,5", 1.0},
        {"1x5", 1.0},
        {"+5", 5.0},
        {"  -12.50 EUR", -12.5},
        {"00000.00001", 1e-5},
        {"0000123", 123.0},
        // Zeros keep their sign.
        {"0", 0.0},
        {"-0", -0.0},
        {"-0.000", -0.0},
        {"-0e999999", -0.0},
        {"0e99999999999999999999999", 0.0},
        // Range.
        {"1e1000", kInf},
        {"-1e1000", -kInf},
        {"1e99999999999999999999999999", kInf},
        {"1e-1000", 0.0},
        {"-1e-1000", -0.0},
        {"1e-99999999999999999999999999", 0.0},
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX},
        {"1.7976931348623159e308", kInf},
        {"4.9406564584124654e-324", FromBits(1)},
        {"2.4703282292062327e-324", 0.0},
        {"2.4703282292062328e-324", FromBits(1)},
        {"2.2250738585072011e-308", FromBits(0x000FFFFFFFFFFFFFull)},
        {"2.2250738585072014e-308", DBL_MIN},
        // Halfway between two doubles: ties to even.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740995", 9007199254740996.0},
        {"9007199254740993.0000000000000000000000000001", 9007199254740994.0},
        // Many digits: no digit limit and no exponent mix-up.
        {"1" + zeros1000 + "e-1000", 1.0},
        {"0." + zeros1000 + "1e1001", 1.0},
        {"0." + zeros1000 + "15e1001", 1.5},
        {"1." + zeros1000 + "1", 1.0},
        {"12" + zeros1000 + "e-1001", 1.2},
        // Examples users type.
        {" 42", 42.0},
        {"1e3", 1000.0},
        {"166.386", 166.386},
        {"20.75", 20.75},
        {"hghrtja", 0.0},
    };
    for (const ParseCase& c : cases) {
        const double got = ParseAmount(c.text);
        ExpectSameDouble(got, c.expected, c.text);
        EXPECT_EQ(ref::CheckParsed(c.text, got), "") << "text \"" << c.text << "\"";
    }
}

std::string DecimalText(const ref::Exact& v);

TEST(ParseAmountTest, TheTopOfTheRange) {
    // Exactly the midpoint between DBL_MAX and 2^1024: ties to even, so infinity;
    // a hair below it: DBL_MAX.
    const std::string mid = DecimalText(ref::FromBinary((std::uint64_t{1} << 54) - 1, 970));
    ASSERT_EQ(mid.size(), 309u);
    ExpectSameDouble(ParseAmount(mid), kInf, mid);
    ExpectSameDouble(ParseAmount("-" + mid), -kInf, mid);
    std::string below = mid;
    below[below.find_last_of("123456789")] -= 1;
    ExpectSameDouble(ParseAmount(below), DBL_MAX, below);
    EXPECT_EQ(ref::CheckParsed(mid + "e-1", ParseAmount(mid + "e-1")), "");
}

TEST(ParseAmountTest, ReferenceScannerAgreesWithTheTable) {
    // The reference scanner used by the differential tests is itself checked on
    // a few prefixes.
    EXPECT_EQ(ref::ScanAmount("-.5e-3x").length, 6u);
    EXPECT_EQ(ref::ScanAmount("1e+").length, 1u);
    EXPECT_EQ(ref::ScanAmount("5.").length, 2u);
    EXPECT_FALSE(ref::ScanAmount(".").found);
    EXPECT_FALSE(ref::ScanAmount("inf").found);
    EXPECT_EQ(ref::ScanAmount("0x10").length, 1u);
}

// Differential check of one text: the exact value of the accepted prefix, and
// strtod on that prefix (where the C library reads the same decimal number).
void CheckText(const std::string& text) {
    const double got = ParseAmount(text);
    const std::string problem = ref::CheckParsed(text, got);
    ASSERT_EQ(problem, "") << "text \"" << text << "\"";
    const ref::ScannedNumber s = ref::ScanAmount(text);
    if (s.found) {
        const std::string prefix = text.substr(0, s.length);
        const double library = std::strtod(prefix.c_str(), nullptr);
        ASSERT_EQ(Bits(got), Bits(library))
            << "text \"" << text << "\": ParseAmount " << Hex(got) << ", strtod " << Hex(library);
    }
}

TEST(ParseAmountDifferentialTest, RandomTextsFromANumberishAlphabet) {
    std::mt19937_64 rng(20261212);
    static const char kAlphabet[] = " \t\n+-.eE0123456789012345678901234567890123456789xainf,";
    const std::size_t alphabetSize = sizeof kAlphabet - 1;
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        const int length = static_cast<int>(rng() % 24);
        for (int j = 0; j < length; ++j)
            text += kAlphabet[rng() % alphabetSize];
        CheckText(text);
        if (HasFatalFailure())
            return;
    }
}

std::string RandomDigits(std::mt19937_64& rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + rng() % 10);
    return s;
}

TEST(ParseAmountDifferentialTest, RandomDecimalNumbers) {
    std::mt19937_64 rng(1234567);
    for (int i = 0; i < 40000; ++i) {
        const int intDigits = static_cast<int>(rng() % 22);
        const int fracDigits = static_cast<int>(rng() % 22);
        std::string text;
        if (rng() % 4 == 0)
            text += (rng() % 2) ? "-" : "+";
        text += RandomDigits(rng, intDigits);
        if (fracDigits > 0 || rng() % 2)
            text += "." + RandomDigits(rng, fracDigits);
        if (intDigits == 0 && fracDigits == 0)
            text += "0";
        if (rng() % 2) {
            text += (rng() % 2) ? "e" : "E";
            const int e = static_cast<int>(rng() % 700) - 350;
            if (e >= 0 && rng() % 2)
                text += "+";
            text += std::to_string(e);
        }
        if (rng() % 3 == 0)
            text += "x1";
        CheckText(text);
        if (HasFatalFailure())
            return;
    }
}

// The decimal text of an exact value.
std::string DecimalText(const ref::Exact& v) {
    const ref::DecimalExpansion e = ref::ExpandExact(v);
    return e.fraction.empty() ? e.integer : e.integer + "." + e.fraction;
}

// The hardest texts: exact midpoints between neighbouring doubles (which must
// round to the even one) and texts just above and below them.
TEST(ParseAmountDifferentialTest, MidpointsBetweenDoublesAndTheirNeighbours) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 3000; ++i) {
        double x;
        switch (i % 4) {
        case 0: // any positive finite double
            do {
                x = FromBits(rng() >> 1);
            } while (!std::isfinite(x));
            break;
        case 1: // everyday magnitudes
            x = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 80) - 80);
            break;
        case 2: // subnormals and the smallest normals
            x = FromBits(rng() % 0x0020000000000000ull);
            break;
        default: // the top of the range
            x = FromBits(0x7FEFFFFFFFFFFFFFull - rng() % 0x0010000000000000ull);
            break;
        }
        if (x == 0.0)
            continue;
        std::uint64_t bits = Bits(x);
        const int biased = static_cast<int>(bits >> 52);
        const std::uint64_t m = biased == 0 ? (bits & 0xFFFFFFFFFFFFFull)
                                            : ((bits & 0xFFFFFFFFFFFFFull) | (1ull << 52));
        const std::int64_t k = biased == 0 ? -1074 : biased - 1075;
        const std::string mid = DecimalText(ref::FromBinary(2 * m + 1, k - 1));
        CheckText(mid);
        // Just above: append a far non-zero digit.
        const std::string point = mid.find('.') == std::string::npos ? "." : "";
        CheckText(mid + point + "000000000000000000001");
        // ... and far beyond the 800 digits that the conversion keeps.
        CheckText(mid + point + std::string(900, '0') + "1");
        // Just below: lower the last digit and append nines.
        std::string below = mid;
        std::size_t last = below.find_last_of("123456789");
        if (last != std::string::npos) {
            below[last] = static_cast<char>(below[last] - 1);
            if (below.find('.') == std::string::npos)
                below += ".";
            below += "99999999999999999999";
            CheckText(below);
        }
        // Short forms near x (17 and 16 significant digits).
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.16e", x);
        CheckText(buf);
        std::snprintf(buf, sizeof buf, "%.15e", x);
        CheckText(buf);
        if (HasFatalFailure())
            return;
    }
}

TEST(ParseAmountDifferentialTest, RoundTripsEveryShortestText) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 20000; ++i) {
        double x;
        do {
            x = FromBits(rng());
        } while (!std::isfinite(x));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", x);
        const double got = ParseAmount(buf);
        ASSERT_EQ(Bits(got), Bits(x)) << buf;
    }
}

} // namespace
