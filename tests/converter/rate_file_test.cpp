// The rate file, LoadRate and the conversions from a stored rate. Every test runs in a fresh
// temporary current directory, since the file name "valor.vq" is relative.
#include "converter/rate.h"
#include "test_support.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using monetrix_test::ExclusiveRateFileHolder;
using monetrix_test::ReadFileBytes;
using monetrix_test::WriteFileBytes;

namespace {

// Tests the rate file layer against real files in a per-test temporary directory supplied by
// TempDirTest. ReadRateText and WriteRateText move raw bytes of valor.vq, LoadRate fills the
// globals rate and rateText from what it read, and EurosToPesetas and PesetasToEuros convert with
// the loaded rate. Tests prepare the file with WriteFileBytes or hold it with
// ExclusiveRateFileHolder, call the code, then compare results and the bytes left behind. A
// conversion uses the rate from the last LoadRate, not the file's current content, so tests load
// after writing before they convert. kNul spells an embedded NUL byte, where a string literal
// would end.
const std::string kNul(1, '\0');

class RateFileTest : public monetrix_test::TempDirTest {};

// A missing file is created empty on load, and LoadRate replaces the values set here (123 and
// "xyz") with empty text and rate 0, so 5 euros convert to 0.00.
TEST_F(RateFileTest, FirstStartCreatesEmptyFileAndRateZero) {
    ASSERT_FALSE(fs::exists("valor.vq"));
    rate = 123.0f;
    std::strcpy(rateText, "xyz");
    LoadRate();
    ASSERT_TRUE(fs::is_regular_file("valor.vq"));
    EXPECT_EQ(fs::file_size("valor.vq"), 0u);
    EXPECT_STREQ(rateText, "");
    EXPECT_EQ(rate, 0.0f);
    EXPECT_EQ(EurosToPesetas("5"), "0.00");
}

// Even without LoadRate, a single read creates the missing file and leaves it empty.
TEST_F(RateFileTest, ReadingAloneCreatesTheFile) {
    EXPECT_EQ(ReadRateText(), "");
    EXPECT_TRUE(fs::is_regular_file("valor.vq"));
    EXPECT_EQ(ReadFileBytes("valor.vq"), "");
}

struct ReadCase {
    std::string fileBytes;
    std::string expectedText;
};

TEST_F(RateFileTest, ReadsAtMostThreeBytesEndingAtTheFirstNul) {
    // The text read is the first three bytes cut at the first NUL: "1234" reads as "123", "1" NUL
    // "2" as "1", and a leading NUL as empty; bytes above 0x7F pass untouched.
    const ReadCase cases[] = {
        {"", ""},
        {"5", "5"},
        {"16", "16"},
        {"166", "166"},
        {"1234", "123"},
        {"166.386", "166"},
        {"5" + kNul + kNul, "5"},
        {"1" + kNul + "2", "1"},
        {kNul + "12", ""},
        {kNul + kNul + kNul, ""},
        {"1x5", "1x5"},
        {"\xF3\xE1\x80", "\xF3\xE1\x80"}, // Windows-1252 bytes pass unchanged
    };
    for (const ReadCase& c : cases) {
        // WriteFileBytes truncates, so each case starts from exactly its own bytes.
        WriteFileBytes("valor.vq", c.fileBytes);
        EXPECT_EQ(ReadRateText(), c.expectedText) << "file of " << c.fileBytes.size() << " bytes";
        // Reading never changes the file.
        EXPECT_EQ(ReadFileBytes("valor.vq"), c.fileBytes);
    }
}

struct WriteCase {
    bool fileExists;
    std::string before;
    std::string written;
    std::string after;
};

// A write always puts three bytes at the start, padding short text with NULs and leaving any
// longer tail: "abcdef" written with "xy" becomes "xy", NUL, "def". A missing file is created, and
// empty text writes three NULs.
TEST_F(RateFileTest, WritesExactlyThreeBytesAtOffsetZeroWithoutTruncating) {
    const WriteCase cases[] = {
        {false, "", "166.386", "166"},
        {false, "", "5", "5" + kNul + kNul},
        {false, "", "", kNul + kNul + kNul},
        {true, "1234", "9", "9" + kNul + kNul + "4"},
        {true, "abcdef", "xy", "xy" + kNul + "def"},
        {true, "1", "1.1", "1.1"},
        {true, "", "12", "12" + kNul},
        {true, "166",
         std::string("7\0"
                     "8",
                     3),
         "7" + kNul + "8"},
    };
    for (const WriteCase& c : cases) {
        // Removing first lets the cases with fileExists false check that the write creates the
        // file.
        fs::remove("valor.vq");
        if (c.fileExists)
            WriteFileBytes("valor.vq", c.before);
        WriteRateText(c.written);
        EXPECT_EQ(ReadFileBytes("valor.vq"), c.after) << "writing \"" << c.written << "\"";
    }
}

// After writing "", the three NULs read back as empty text and load as rate 0.
TEST_F(RateFileTest, WrittenTextReadsBackAsItsFirstThreeCharacters) {
    WriteRateText("166.386");
    EXPECT_EQ(ReadRateText(), "166");
    WriteRateText("5");
    EXPECT_EQ(ReadRateText(), "5");
    WriteRateText("");
    EXPECT_EQ(ReadRateText(), "");
    LoadRate();
    EXPECT_EQ(rate, 0.0f);
}

// The fourth byte survives the three-byte write, but the read stops at the first NUL, so "4" never
// reaches the text.
TEST_F(RateFileTest, AFileOf1234Overwritten9LeavesNineNulNulFour) {
    WriteFileBytes("valor.vq", "1234");
    EXPECT_EQ(ReadRateText(), "123");
    WriteRateText("9");
    EXPECT_EQ(ReadFileBytes("valor.vq"), "9" + kNul + kNul + "4");
    EXPECT_EQ(ReadRateText(), "9");
}

// Only LoadRate moves file content into rate; after writing "5", the loaded 166 still converts 1
// euro to 166.00 until the next load.
TEST_F(RateFileTest, WritingDoesNotChangeTheLoadedRate) {
    WriteRateText("166.386");
    LoadRate();
    EXPECT_EQ(rate, 166.0f);
    EXPECT_STREQ(rateText, "166");
    WriteRateText("5");
    EXPECT_EQ(rate, 166.0f);
    EXPECT_EQ(EurosToPesetas("1"), "166.00");
    // The next start converts with the new text.
    LoadRate();
    EXPECT_EQ(rate, 5.0f);
}

// The relative name is looked up anew at each access: the write lands in a, a read in b creates an
// empty file there, and the parent directory never gets one.
TEST_F(RateFileTest, NameIsResolvedAgainstTheCurrentDirectoryAtEachAccess) {
    fs::create_directory("a");
    fs::create_directory("b");
    fs::current_path("a");
    WriteRateText("166");
    fs::current_path("../b");
    EXPECT_EQ(ReadRateText(), "");
    EXPECT_TRUE(fs::is_regular_file("valor.vq"));
    fs::current_path("../a");
    EXPECT_EQ(ReadRateText(), "166");
    fs::current_path("..");
    EXPECT_FALSE(fs::exists("valor.vq"));
}

// While another opener holds the file exclusively, a read yields empty text, LoadRate falls to
// rate 0 and the write is dropped; once the holder closes, the file still holds "166".
TEST_F(RateFileTest, AFileHeldOpenByAnotherOpenerReadsEmptyAndLosesTheWrite) {
    WriteRateText("166");
    {
        ExclusiveRateFileHolder holder;
        ASSERT_TRUE(holder.Holds());
        EXPECT_EQ(ReadRateText(), "");
        LoadRate();
        EXPECT_STREQ(rateText, "");
        EXPECT_EQ(rate, 0.0f);
        WriteRateText("9");
    }
    EXPECT_EQ(ReadFileBytes("valor.vq"), "166");
    EXPECT_EQ(ReadRateText(), "166");
}

// If any of the three operations left its handle open, the exclusive holder below could not take
// the file.
TEST_F(RateFileTest, TheHandleIsNotKeptOpenBetweenOperations) {
    WriteRateText("166");
    EXPECT_EQ(ReadRateText(), "166");
    LoadRate();
    // After each operation another exclusive opener gets the file at once.
    ExclusiveRateFileHolder holder;
    EXPECT_TRUE(holder.Holds());
}

// A directory at the file's name makes every open fail: the read gives empty text, the write
// creates nothing inside it, and LoadRate resets rate from 7 to 0.
TEST_F(RateFileTest, ADirectoryNamedLikeTheFileMakesTheOpenFail) {
    fs::create_directory("valor.vq");
    EXPECT_EQ(ReadRateText(), "");
    WriteRateText("5"); // lost, no crash
    EXPECT_TRUE(fs::is_directory("valor.vq"));
    EXPECT_TRUE(fs::is_empty("valor.vq"));
    rate = 7.0f;
    LoadRate();
    EXPECT_STREQ(rateText, "");
    EXPECT_EQ(rate, 0.0f);
    EXPECT_EQ(EurosToPesetas("5"), "0.00");
}

// ---- Conversions from a stored rate ------------------------------------------------

enum class Direction { EurosToPesetas, PesetasToEuros };

// One stored rate text, a direction and an amount text, with the exact formatted result expected.
struct StoredRateCase {
    std::string storedText;
    Direction direction;
    std::string amount;
    std::string expected;
};

std::string Convert(Direction d, const std::string& amount) {
    return d == Direction::EurosToPesetas ? EurosToPesetas(amount) : PesetasToEuros(amount);
}

// Worked values: 1000 pesetas / 166 = 6.024 gives 6.02; 20.75 / 166 = 0.125 exactly, a tie, gives
// 0.13. With rate 0, 5 / 0 is +infinity and 0 / 0 is NaN; 1e300 × 9e9 exceeds the double range;
// 1e400 already parses as infinity, and infinity × 0 is NaN.
TEST_F(RateFileTest, ConversionsWithAStoredRate) {
    const Direction E = Direction::EurosToPesetas;
    const Direction P = Direction::PesetasToEuros;
    const StoredRateCase cases[] = {
        {"166", E, "1000", "166000.00"},
        {"166", P, "1000", "6.02"},
        {"166", P, "100", "0.60"},
        {"166", E, "-3", "-498.00"},
        {"1.1", E, "1000000", "1100000.02"},
        {"1.5", P, "7", "4.67"},
        // Exact ties round away from zero.
        {"166", P, "20.75", "0.13"},
        {"166", P, "62.25", "0.38"},
        {"166", P, "-20.75", "-0.13"},
        {"166", E, "hghrtja", "0.00"},
        {"166", E, " 42", "6972.00"},
        {"166", E, "1,5", "166.00"},
        {"166", E, "abc", "0.00"},
        {"166", E, "", "0.00"},
        {"166", E, "1e3", "166000.00"},
        {"166", E, "-0", "-0.00"},
        {"166", P, "-0.001", "-0.00"},
        // Rate 0: euros to pesetas stays 0.00 (a negative amount gives -0, shown as printf does).
        {"", E, "5", "0.00"},
        {"", E, "-5", "-0.00"},
        {"abc", E, "5", "0.00"},
        {"1x5", E, "2", "2.00"},
        // Rate 0, pesetas to euros: not finite.
        {"", P, "5", kAmountTextPlusInfinity},
        {"", P, "-5", kAmountTextMinusInfinity},
        {"", P, "0", kAmountTextNotANumber},
        {"", P, "abc", kAmountTextNotANumber},
        // Overflow either way.
        {"9e9", E, "1e300", kAmountTextPlusInfinity},
        {"9e9", E, "-1e300", kAmountTextMinusInfinity},
        {"166", E, "1e400", kAmountTextPlusInfinity},
        {".01", P, "1e307", kAmountTextPlusInfinity},
        {"", E, "1e400", kAmountTextNotANumber},
        {"-2", E, "3", "-6.00"},
        {"-2", P, "3", "-1.50"},
    };
    for (const StoredRateCase& c : cases) {
        fs::remove("valor.vq");
        // Every stored text fits in three bytes, so rateText must equal it whole after the load.
        WriteFileBytes("valor.vq", c.storedText);
        LoadRate();
        EXPECT_EQ(rateText, c.storedText);
        EXPECT_EQ(Convert(c.direction, c.amount), c.expected)
            << "rate text \"" << c.storedText << "\", amount \"" << c.amount << "\", "
            << (c.direction == E ? "euros to pesetas" : "pesetas to euros");
    }
}

// The float nearest 1.1 is 1.10000002384185791015625; times 1000000 that is 1100000.0238..., which
// formats as 1100000.02, not 1100000.00.
TEST_F(RateFileTest, TheRateIsRoundedToSinglePrecision) {
    WriteRateText("1.1");
    LoadRate();
    // Widening to double compares the float exactly, with no second rounding.
    EXPECT_EQ(static_cast<double>(rate), 1.10000002384185791015625);
    EXPECT_EQ(EurosToPesetas("1000000"), "1100000.02");
    WriteRateText(".07");
    LoadRate();
    EXPECT_EQ(static_cast<double>(rate), 0.070000000298023223876953125);
}

// Per the table, the parse takes a leading number and ignores the rest: "1x5", "1,5" and "1e" give
// 1, a leading blank is skipped, and "inf" and "0x1" give 0.
TEST_F(RateFileTest, LoadRateParsesWhatItRead) {
    const struct {
        std::string stored;
        float expected;
    } cases[] = {
        {"166", 166.0f}, {"1.1", 1.1f}, {"1.5", 1.5f}, {"5", 5.0f},    {"", 0.0f},
        {"abc", 0.0f},   {"1x5", 1.0f}, {"9e9", 9e9f}, {" 42", 42.0f}, {"1,5", 1.0f},
        {"-2", -2.0f},   {".5", 0.5f},  {"1e", 1.0f},  {"inf", 0.0f},  {"0x1", 0.0f},
    };
    for (const auto& c : cases) {
        WriteRateText(c.stored);
        LoadRate();
        EXPECT_EQ(rate, c.expected) << "stored \"" << c.stored << "\"";
    }
}

// ---- Keyword -------------------------------------------------------------------

TEST(CreditsKeywordTest, OnlyTheExactWordCounts) {
    // Only the exact keyword matches; a change of case, a blank, an extra or missing letter, or a
    // trailing NUL (kept by the explicit length 8) all fail.
    const struct {
        std::string text;
        bool expected;
    } cases[] = {
        {"hghrtja", true},  {"Hghrtja", false},  {"hghrtjA", false},
        {"HGHRTJA", false}, {"hghrtja ", false}, {" hghrtja", false},
        {"hghrtj", false},  {"hghrtjaa", false}, {std::string("hghrtja\0", 8), false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCreditsKeyword(c.text), c.expected) << "\"" << c.text << "\"";
}

// ParseAmount skips leading blanks and stops at the first byte it cannot use; text with no leading
// number, the keyword included, parses as 0.
TEST(AmountTextTest, DesignExamples) {
    EXPECT_EQ(ParseAmount(" 42"), 42.0);
    EXPECT_EQ(ParseAmount("1,5"), 1.0);
    EXPECT_EQ(ParseAmount("abc"), 0.0);
    EXPECT_EQ(ParseAmount(""), 0.0);
    EXPECT_EQ(ParseAmount("1e3"), 1000.0);
    EXPECT_EQ(ParseAmount("hghrtja"), 0.0);
}

// Each text shown for a non-finite result is checked not to start with a digit or with a minus and
// a digit, and ParseAmount reads each as 0; FormatAmount gives the same text for NaN whatever its
// sign.
TEST(NonFiniteTextTest, TextsAreShortSpanishAndParseAsZero) {
    for (const char* text :
         {kAmountTextPlusInfinity, kAmountTextMinusInfinity, kAmountTextNotANumber}) {
        const std::string s = text;
        ASSERT_FALSE(s.empty());
        EXPECT_LE(s.size(), 16u);
        EXPECT_FALSE(s[0] >= '0' && s[0] <= '9') << s;
        EXPECT_FALSE(s[0] == '-' && s.size() > 1 && s[1] >= '0' && s[1] <= '9') << s;
        EXPECT_EQ(ParseAmount(s), 0.0) << s;
    }
    EXPECT_EQ(FormatAmount(HUGE_VAL), kAmountTextPlusInfinity);
    EXPECT_EQ(FormatAmount(-HUGE_VAL), kAmountTextMinusInfinity);
    EXPECT_EQ(FormatAmount(std::nan("")), kAmountTextNotANumber);
    EXPECT_EQ(FormatAmount(-std::nan("")), kAmountTextNotANumber);
}

} // namespace
