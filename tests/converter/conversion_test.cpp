// The two conversions: one IEEE double product or quotient of the parsed amount
// and the single-precision rate widened to double, then FormatAmount. Checked against the exact
// product / quotient rounded once to double; the fixed cases below are ones where rounding twice
// (to the x87's 64 bits, then to 53) would change the text shown.
#include "double_bits.h"
#include "exact_reference.h"
#include "converter/rate.h"
#include "test_support.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string ShowResult(double x) {
    if (std::isnan(x))
        return kAmountTextNotANumber;
    if (std::isinf(x))
        return x > 0 ? kAmountTextPlusInfinity : kAmountTextMinusInfinity;
    return ref::ReferenceFormat(x);
}

// |r| * m exactly, r a finite float.
ref::Exact TimesFloat(const ref::Exact& m, float r) {
    std::uint32_t bits;
    std::memcpy(&bits, &r, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFFu;
    // |r| = mantissa * 2^exponent with mantissa < 2^24.
    const std::uint32_t mantissa = biased == 0 ? fraction : (fraction | 0x800000u);
    const int exponent = biased == 0 ? -149 : biased - 150;
    ref::Exact out = m;
    out.mag.MulSmall(mantissa);
    out.p2 += exponent;
    return out;
}

// The nearest double to a value known through its comparison function, searched
// a few ulps around guess.
double NearestAround(const std::function<int(const ref::Exact&)>& cmp, bool isZero, bool negative,
                     double guess) {
    if (ref::IsCorrectlyRounded(cmp, isZero, negative, guess))
        return guess;
    double up = guess;
    double down = guess;
    for (int i = 0; i < 4; ++i) {
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
        if (ref::IsCorrectlyRounded(cmp, isZero, negative, up))
            return up;
        if (ref::IsCorrectlyRounded(cmp, isZero, negative, down))
            return down;
    }
    ADD_FAILURE() << "no nearest double found";
    return std::numeric_limits<double>::quiet_NaN();
}

std::string ExpectedEurosToPesetas(double a, float r) {
    const ref::Exact product = TimesFloat(ref::FromDouble(a), r);
    const bool negative = std::signbit(a) != std::signbit(r);
    const double nearest =
        NearestAround([&](const ref::Exact& m) { return ref::CompareExact(product, m); },
                      product.mag.IsZero(), negative, a * static_cast<double>(r));
    return ShowResult(nearest);
}

std::string ExpectedPesetasToEuros(double a, float r) {
    // r != 0 here. |a| / |r| compared with M: |a| against M * |r|.
    const ref::Exact magnitude = ref::FromDouble(a);
    const bool negative = std::signbit(a) != std::signbit(r);
    const double nearest = NearestAround(
        [&](const ref::Exact& m) { return ref::CompareExact(magnitude, TimesFloat(m, r)); },
        magnitude.mag.IsZero(), negative, a / static_cast<double>(r));
    return ShowResult(nearest);
}

class ConversionTest : public monetrix_test::TempDirTest {};

TEST_F(ConversionTest, ProductsThatRoundingTwiceWouldShowWrongly) {
    const struct {
        std::string rateText;
        std::string amount;
        std::string expected;
    } cases[] = {
        {"1.1", "56527.403320256075", "62180.14"},  {"1.1", "16984.785995501043", "18683.27"},
        {"7.3", "60766.264850651343", "443593.75"}, {"7.3", "132478.26571668166", "967091.37"},
        {".07", "7216988.1835595705", "505189.17"}, {".07", "2560175.0605286909", "179212.25"},
        {"9.9", "7408.4967501128513", "73344.12"},  {"9.9", "5292.8926281897275", "52399.64"},
    };
    for (const auto& c : cases) {
        WriteRateText(c.rateText);
        LoadRate();
        EXPECT_EQ(EurosToPesetas(c.amount), c.expected)
            << "rate " << c.rateText << ", amount " << c.amount;
        EXPECT_EQ(ExpectedEurosToPesetas(ParseAmount(c.amount), rate), c.expected);
    }
}

TEST_F(ConversionTest, RandomAmountsAndRatesAgainstTheExactlyRoundedResult) {
    std::mt19937_64 rng(2002);
    const float rates[] = {166.0f, 166.386f, 1.1f,  1.5f,  7.3f, 0.07f,      9.9f,
                           0.5f,   9e9f,     1e-5f, -2.0f, 3.0f, 1.0f / 3.0f};
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        float r;
        if (i % 3 == 0) {
            // A random float from a few orders of magnitude around 1.
            std::uint32_t b = static_cast<std::uint32_t>(0x3A000000u + rng() % 0x0A000000u);
            std::memcpy(&r, &b, sizeof r);
        } else {
            r = rates[rng() % (sizeof rates / sizeof rates[0])];
        }
        double a;
        switch (i % 4) {
        case 0: // cents
            std::snprintf(text, sizeof text, "%lld.%02d",
                          static_cast<long long>(rng() % 10000000000ull),
                          static_cast<int>(rng() % 100));
            break;
        case 1: // an arbitrary double of everyday size
            a = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 60) - 60);
            std::snprintf(text, sizeof text, "%.17g", (rng() % 2) ? -a : a);
            break;
        case 2: // an arbitrary finite double
            do {
                a = FromBits(rng());
            } while (!std::isfinite(a));
            std::snprintf(text, sizeof text, "%.17g", a);
            break;
        default: // a short decimal with an exponent
            std::snprintf(text, sizeof text, "%d.%de%d", static_cast<int>(rng() % 1000),
                          static_cast<int>(rng() % 1000), static_cast<int>(rng() % 40) - 20);
            break;
        }
        rate = r;
        a = ParseAmount(text);
        ASSERT_EQ(EurosToPesetas(text), ExpectedEurosToPesetas(a, r))
            << "amount " << text << ", rate " << static_cast<double>(r);
        ASSERT_EQ(PesetasToEuros(text), ExpectedPesetasToEuros(a, r))
            << "amount " << text << ", rate " << static_cast<double>(r);
    }
}

} // namespace
