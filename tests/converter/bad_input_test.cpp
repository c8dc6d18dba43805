// The rate and conversion core against input no one would type on purpose:
// texts of thirty thousand characters, every byte value around a number, and
// rate files of arbitrary bytes, read and overwritten.
#include "converter/rate.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Every long text in the first test is built to about this length.
constexpr std::size_t longText = 30000;
constexpr double infinity = std::numeric_limits<double>::infinity();

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

bool SameDouble(double a, double b) {
    // memcmp compares the bit patterns, so -0.0 and 0.0 count as different.
    return std::memcmp(&a, &b, sizeof a) == 0; // tells -0.0 from 0.0
}

TEST(CoreBadInput, TextsOfThirtyThousandCharacters) {
    // 1 + 2^-53: exactly halfway between 1 and the next double.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {Repeat("9", longText), infinity},
        {"-" + Repeat("9", longText - 1), -infinity},
        {"0." + Repeat("0", longText - 3) + "1", 0.0},
        {"-0." + Repeat("0", longText - 4) + "1", -0.0},
        {Repeat(" ", longText - 1) + "7", 7.0},
        {Repeat("\t\n\v\f\r ", longText / 6) + "-2.5", -2.5},
        {Repeat("x", longText), 0.0},
        {"1" + Repeat("0", longText - 7) + "e-29993", 1.0},
        {"0." + Repeat("0", longText - 12) + "25e29989", 2.5},
        {halfway + Repeat("0", longText - halfway.size()), 1.0}, // ties to even
        {halfway + Repeat("0", longText - halfway.size() - 1) + "1", std::nextafter(1.0, 2.0)},
        {"1e" + Repeat("9", longText - 2), infinity},
        {"1e-" + Repeat("9", longText - 3), 0.0},
        {"1e+" + Repeat("0", longText - 4) + "5", 1e5},
        {"." + Repeat("5", longText - 1), std::strtod(("0." + Repeat("5", 40)).c_str(), nullptr)},
    };
    for (const auto& c : cases) {
        const double parsed = ParseAmount(c.text);
        EXPECT_TRUE(SameDouble(c.expected, parsed))
            << "text beginning " << c.text.substr(0, 16) << " and ending "
            << c.text.substr(c.text.size() - 16) << ": " << parsed;
    }

    // At a rate of 166, 0.999... with 29998 nines parses to 1.0, which gives the "166.00" below.
    rate = 166.0f;
    EXPECT_EQ(kAmountTextPlusInfinity, EurosToPesetas(Repeat("9", longText)));
    EXPECT_EQ(kAmountTextMinusInfinity, PesetasToEuros("-" + Repeat("9", longText - 1)));
    EXPECT_EQ("166.00", EurosToPesetas("0." + Repeat("9", longText - 2)));
    EXPECT_FALSE(IsCreditsKeyword("hghrtja" + Repeat(" ", longText - 7)));
}

bool IsClassicSpace(unsigned char b) {
    // The space, plus bytes 9 through 13: tab, newline, vertical tab, form feed and carriage
    // return.
    return b == ' ' || (b >= '\t' && b <= '\r');
}

bool IsDigit(unsigned char b) {
    return b >= '0' && b <= '9';
}

// Every byte in three places: before a digit, after one, and between two.
TEST(CoreBadInput, EveryByteValueAroundADigit) {
    for (int value = 1; value <= 255; ++value) {
        const unsigned char b = static_cast<unsigned char>(value);
        const std::string byte(1, char(b));
        const int digit = b - '0';
        SCOPED_TRACE("byte " + std::to_string(value));

        // Examples: "75" gives 75, ".5" gives 0.5, "-5" gives -5; a byte that cannot start a
        // number gives 0.
        double before = 0.0; // b then "5"
        if (IsClassicSpace(b) || b == '+')
            before = 5.0;
        else if (b == '-')
            before = -5.0;
        else if (b == '.')
            before = 0.5;
        else if (IsDigit(b))
            before = digit * 10 + 5;
        EXPECT_EQ(before, ParseAmount(byte + "5"));

        // Only a digit extends the number; '.' or 'e' followed by nothing more still leaves 5.
        EXPECT_EQ(IsDigit(b) ? 50.0 + digit : 5.0, ParseAmount("5" + byte));

        // Examples: "535" gives 535, "5.5" gives 5.5, "5e5" gives 500000; any other byte, signs
        // and spaces included, stops the number after the first 5.
        double between = 5.0; // "5", b, "5"
        if (IsDigit(b))
            between = 505 + digit * 10;
        else if (b == '.')
            between = 5.5;
        else if (b == 'e' || b == 'E')
            between = 5e5;
        EXPECT_EQ(between, ParseAmount("5" + byte + "5"));
    }
}

using CoreBadRateFile = monetrix_test::TempDirTest;

// The rate text is the file's first three bytes up to the first NUL; reading
// changes nothing; writing replaces exactly the first three bytes.
TEST_F(CoreBadRateFile, ArbitraryBytesReadAsTheirTextAndOnlyThreeAreEverWritten) {
    constexpr int files = 500;
    // The length is given explicitly because the literal holds a NUL, where the char* constructor
    // alone would stop.
    const std::string numberish("0123456789.+-eE \t\0\xFF", 19);
    // A fixed seed makes every run produce the same 500 files.
    std::mt19937 random(1212);
    const auto randomBytes = [&](std::size_t length, bool anyByte) {
        std::string bytes(length, '\0');
        for (char& b : bytes)
            b = anyByte ? char(random() % 256) : numberish[random() % numberish.size()];
        return bytes;
    };
    const auto path = Dir() / "valor.vq";
    for (int i = 0; i < files; ++i) {
        // Files of 0 to 8 bytes, alternating between number-like bytes and any byte at all.
        const std::string bytes = randomBytes(random() % 9, i % 2 != 0);
        monetrix_test::WriteFileBytes(path, bytes);
        // For example, "4\0" followed by "7" reads as "4"; a NUL past the third byte makes no
        // difference.
        const std::string text = bytes.substr(0, 3).substr(0, bytes.find('\0'));

        LoadRate();
        EXPECT_EQ(text, rateText);
        // rate is a float, so it must equal the parsed text narrowed to float.
        EXPECT_EQ(static_cast<float>(ParseAmount(text)), rate);
        EXPECT_EQ(bytes, monetrix_test::ReadFileBytes(path));

        // Texts of any length, thirty thousand characters included.
        const std::size_t lengths[] = {0, 1, 2, 3, 7, longText};
        const std::string newText = randomBytes(lengths[random() % std::size(lengths)], true);
        WriteRateText(newText);
        std::string stored = newText.substr(0, 3);
        // For example, an old file "12.5e" with new text "9" becomes "9", two NULs, then "5e".
        stored.resize(3, '\0');
        const std::string rest = bytes.size() > 3 ? bytes.substr(3) : "";
        EXPECT_EQ(stored + rest, monetrix_test::ReadFileBytes(path));
        // Stops at the first failing file, so one fault does not repeat across all 500 iterations.
        if (HasFailure())
            return;
    }
}

} // namespace
