// FormatAmount: "%.2f" on the exact decimal expansion, ties away from zero
// Table of fixed cases, then a differential test
// against an exact reference (tests/converter/exact_reference: the double's full
// decimal expansion by big-number arithmetic, rounded on its digits) over random
// bit patterns, random magnitudes and exact ties.
#include "double_bits.h"
#include "exact_reference.h"
#include "converter/rate.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    std::string expected;
};

TEST(FormatAmountTest, Table) {
    const FormatCase cases[] = {
        {0.0, "0.00"},
        {-0.0, "-0.00"},
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {0.375, "0.38"},
        {0.625, "0.63"},
        {-0.875, "-0.88"},
        {2.675, "2.67"}, // the double is 2.67499999999999982236431605997495353221893310546875
        {1.005, "1.00"}, // 1.00499999999999989341858963598497211933135986328125
        {1.015, "1.01"}, // 1.0149999999999999023003738329862244427204132080078125
        {0.005, "0.01"}, // 0.005000000000000000104083408558608425664715468883514404296875
        {0.0049999999999999996, "0.00"},
        {-0.001, "-0.00"},
        {-0.004, "-0.00"},
        {-0.005, "-0.01"},
        {0.995, "0.99"}, // 0.99499999999999999555910790149937383830547332763671875
        {0.9951, "1.00"},
        {9.995, "9.99"},    // 9.9949999999999992184029906638897955417633056640625
        {99.995, "100.00"}, // 99.9950000000000045474735088646411895751953125
        {1.0, "1.00"},
        {6.02409638554216897, "6.02"},
        {166000.0, "166000.00"},
        {1100000.0238418579, "1100000.02"},
        {-498.0, "-498.00"},
        {4.666666666666667, "4.67"},
        {1e15, "1000000000000000.00"},
        {123456789012345.67, "123456789012345.67"},
        {4503599627370495.5, "4503599627370495.50"},         // 2^52 - 0.5
        {4503599627370496.0, "4503599627370496.00"},         // 2^52
        {9007199254740991.0, "9007199254740991.00"},         // 2^53 - 1
        {9223372036854775808.0, "9223372036854775808.00"},   // 2^63
        {18446744073709549568.0, "18446744073709549568.00"}, // 2^64 - 2048 (e = 11)
        {18446744073709551616.0, "18446744073709551616.00"}, // 2^64 (e = 12)
        {-18446744073709551616.0, "-18446744073709551616.00"},
        {1e20, "100000000000000000000.00"},
        {1e22, "10000000000000000000000.00"},
        {1e23, "99999999999999991611392.00"},
        {FromBits(1), "0.00"}, // smallest subnormal
        {-FromBits(1), "-0.00"},
        {DBL_MIN, "0.00"},
        {std::ldexp(1.0, -61), "0.00"},
        {std::ldexp(1.0, -8), "0.00"},               // 0.00390625
        {std::ldexp(1.0, -7), "0.01"},               // 0.0078125
        {562949953421312.125, "562949953421312.13"}, // 2^49 + 1/8: a large exact tie
        {-562949953421312.375, "-562949953421312.38"},
        {1125899906842623.875, "1125899906842623.88"}, // 2^50 - 1/8
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatAmount(c.value), c.expected) << Hex(c.value);
}

TEST(FormatAmountTest, PrintsEveryIntegerDigitOfLargeValues) {
    // The exact integer value of the double nearest to 1e300.
    EXPECT_EQ(FormatAmount(1e300),
              "10000000000000000525047602552044202487044685811081591549158541155118024579889081"
              "95786371375080447864043704443832883878176942523235360430575644792184786706982848"
              "38720092657580373783023379478809005936895323497079994508111903896764088007465274"
              "2780142494579258788820056842838115669472196386865459400540160"
              ".00");
    EXPECT_EQ(FormatAmount(-1e300), "-" + FormatAmount(1e300));
    EXPECT_EQ(FormatAmount(1e300).size(), 301u + 3u);
    EXPECT_EQ(FormatAmount(DBL_MAX), ref::ReferenceFormat(DBL_MAX));
    EXPECT_EQ(FormatAmount(DBL_MAX).substr(0, 20), "17976931348623157081");
    EXPECT_EQ(FormatAmount(DBL_MAX).size(), 309u + 3u);
    EXPECT_EQ(FormatAmount(-DBL_MAX), "-" + FormatAmount(DBL_MAX));
    EXPECT_EQ(FormatAmount(std::ldexp(1.0, 100)), "1267650600228229401496703205376.00");
    EXPECT_EQ(FormatAmount(std::ldexp(1.0, 1023)).substr(0, 10), "8988465674");
}

void CheckValue(double x) {
    ASSERT_EQ(FormatAmount(x), ref::ReferenceFormat(x)) << Hex(x);
}

TEST(FormatAmountDifferentialTest, RandomBitPatterns) {
    std::mt19937_64 rng(0x4d6f6e6574726978ull);
    for (int i = 0; i < 30000; ++i) {
        const double x = FromBits(rng());
        if (!std::isfinite(x))
            continue;
        CheckValue(x);
        if (HasFatalFailure())
            return;
    }
}

TEST(FormatAmountDifferentialTest, RandomMagnitudes) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    for (int i = 0; i < 100000; ++i) {
        // Binary exponents from 2^-20 to 2^60: amounts, cents and the 1e15 edge.
        const int e = static_cast<int>(rng() % 81) - 20;
        double x = std::ldexp(unit(rng), e);
        if (rng() % 2)
            x = -x;
        CheckValue(x);
        if (HasFatalFailure())
            return;
    }
}

TEST(FormatAmountDifferentialTest, TwoDecimalTextsAndTheirNeighbours) {
    // Values typed or computed as cents, and the doubles next to them.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 30000; ++i) {
        const long long cents = static_cast<long long>(rng() % 100000000000ull);
        const long long thousandths = cents * 10 + 5; // x.xx5, the rounding boundary
        double x = static_cast<double>(thousandths) / 1000.0;
        for (int step = 0; step < 3; ++step) {
            CheckValue(x);
            CheckValue(-x);
            x = std::nextafter(x, 0.0);
        }
        x = static_cast<double>(thousandths) / 1000.0;
        CheckValue(std::nextafter(x, HUGE_VAL));
        if (HasFatalFailure())
            return;
    }
}

TEST(FormatAmountDifferentialTest, ExactTies) {
    // Every exact tie at two decimals is n + j/8 with j odd (0.125, 0.375, ...).
    for (int k = -4000; k <= 4000; ++k) {
        CheckValue(k / 8.0);
        CheckValue(k / 4.0);
        CheckValue(k / 16.0);
        CheckValue(k / 1024.0);
        if (HasFatalFailure())
            return;
    }
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20000; ++i) {
        // n + j/8 is exact for n < 2^50.
        const int bits = static_cast<int>(rng() % 51);
        const std::uint64_t n = bits == 0 ? 0 : (rng() >> (64 - bits));
        const int j = 2 * static_cast<int>(rng() % 4) + 1;
        const double x = static_cast<double>(n) + j / 8.0;
        ASSERT_EQ(x - static_cast<double>(n), j / 8.0);
        CheckValue(x);
        CheckValue(-x);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(FormatAmount(0.125), "0.13");
    EXPECT_EQ(FormatAmount(-0.125), "-0.13");
    EXPECT_EQ(FormatAmount(1125899906842623.625), "1125899906842623.63");
}

// Where the value is not an exact tie, the C runtime's "%.2f" is exact too and
// must agree (glibc and MinGW-w64's printf both print exact expansions).
TEST(FormatAmountDifferentialTest, AgreesWithPrintfExceptOnExactTies) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    char buf[400];
    for (int i = 0; i < 50000; ++i) {
        double x =
            (i % 2) ? FromBits(rng()) : std::ldexp(unit(rng), static_cast<int>(rng() % 70) - 20);
        if (!std::isfinite(x))
            continue;
        const ref::DecimalExpansion e = ref::ExpandDouble(x);
        if (e.fraction.size() == 3 && e.fraction[2] == '5')
            continue; // an exact tie: FormatAmount rounds it away from zero, runtimes vary
        std::snprintf(buf, sizeof buf, "%.2f", x);
        ASSERT_EQ(FormatAmount(x), buf) << Hex(x);
    }
}

TEST(FormatAmountTest, ReferenceItselfOnKnownExpansions) {
    const ref::DecimalExpansion e = ref::ExpandDouble(0.1);
    EXPECT_EQ(e.integer, "0");
    EXPECT_EQ(e.fraction, "1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(ref::ReferenceFormat(0.125), "0.13");
    EXPECT_EQ(ref::ReferenceFormat(-0.0), "-0.00");
    EXPECT_EQ(ref::ReferenceFormat(99.995), "100.00");
    EXPECT_EQ(ref::ExpandDouble(std::ldexp(1.0, 70)).integer, "1180591620717411303424");
}

} // namespace
