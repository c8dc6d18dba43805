// Rate files that the program did not write, and rate files it cannot use:
// arbitrary bytes, a directory of that name, a read-only file, a file that
// another process holds open. The program starts, converts, ends normally
// and leaves the file as it found it unless the user stored a new rate.
#include "converter/rate.h"
#include "converter/rate_dlg.h"
#include "res/resource.h"
#include "tests/support/driver/program_run.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/pump_messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

const char amount[] = "100";

// What the program shows for the amount when the rate file holds fileBytes,
// computed by the core in this process: the text is at most the first three
// bytes and ends at the first NUL; a file that cannot be read counts as empty.
struct Results {
    std::string toPesetas;
    std::string toEuros;
};

Results ExpectedResults(const std::string& fileBytes, bool readable = true) {
    std::string text = readable ? fileBytes.substr(0, 3) : "";
    text = text.substr(0, text.find('\0'));
    rate = static_cast<float>(ParseAmount(text));
    return Results{EurosToPesetas(amount), PesetasToEuros(amount)};
}

struct RunOutcome {
    Results shown;
    std::string notice;
};

// Runs the prepared program: both conversions, optionally a stored rate (the
// restart notice's text is returned), then the tray's close command. It must
// end with exit code 0 and take its icon along.
RunOutcome RunAndConvert(ProgramRun& program, const char* rateToStore = nullptr) {
    RunOutcome outcome;
    EXPECT_TRUE(program.StartIntoTray());
    EXPECT_TRUE(program.ShowFromTray(ProgramRun::Press::ShellMessage));
    outcome.shown.toPesetas = program.Convert(amount, IDC_TO_PESETAS);
    outcome.shown.toEuros = program.Convert(amount, IDC_TO_EUROS);
    if (rateToStore)
        outcome.notice = program.StoreRate(rateToStore);
    program.End(ProgramRun::Ending::TrayClose);
    EXPECT_EQ(0u, program.WaitForExit()) << "did not end normally";
    EXPECT_TRUE(PumpMessagesUntil([] { return !TrayShowsAnIcon(); })) << "icon left behind";
    return outcome;
}

void ExpectSameResults(const Results& expected, const Results& shown) {
    EXPECT_EQ(expected.toPesetas, shown.toPesetas);
    EXPECT_EQ(expected.toEuros, shown.toEuros);
}

std::string Printable(const std::string& bytes) {
    std::string shown;
    for (unsigned char b : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        shown += b >= 32 && b < 127 && b != '\\' ? std::string(1, char(b)) : hex;
    }
    return shown;
}

TEST(BadRateFile, ArbitraryBytes) {
    constexpr int files = 16;
    // Half of the files from bytes that numbers are made of, so that some
    // rates are not 0; the other half from any byte.
    const std::string numberish("0123456789.+-eE \t\0\xFF", 19);
    std::mt19937 random(20261212);
    for (int i = 0; i < files; ++i) {
        std::string bytes(random() % 9, '\0');
        for (char& b : bytes)
            b = i % 2 ? char(random() % 256) : numberish[random() % numberish.size()];
        SCOPED_TRACE("rate file \"" + Printable(bytes) + "\"");
        ProgramRun program(bytes);
        const RunOutcome outcome = RunAndConvert(program);
        ExpectSameResults(ExpectedResults(bytes), outcome.shown);
        EXPECT_EQ(std::optional<std::string>(bytes), program.Process().RateFileBytes());
    }
}

TEST(BadRateFile, ADirectoryOfThatNameReadsAsEmptyAndTakesNoStore) {
    ProgramRun program(std::nullopt);
    const std::string rateFile = program.Process().RateFilePath();
    ASSERT_TRUE(CreateDirectoryA(rateFile.c_str(), nullptr));
    const RunOutcome outcome = RunAndConvert(program, "200");
    ExpectSameResults(ExpectedResults("", false), outcome.shown);
    EXPECT_EQ(kRestartNotice, outcome.notice) << "the notice comes even for a lost store";
    EXPECT_TRUE(GetFileAttributesA(rateFile.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(RemoveDirectoryA(rateFile.c_str())) << "something was put into it";
}

TEST(BadRateFile, AReadOnlyFileIsUsedAndLeftAlone) {
    ProgramRun program("166");
    const std::string rateFile = program.Process().RateFilePath();
    ASSERT_TRUE(SetFileAttributesA(rateFile.c_str(), FILE_ATTRIBUTE_READONLY));
    // The program opens the file for writing too: whether that works for a
    // read-only file depends on who runs it (under Wine as root, it does).
    HANDLE probe = CreateFileA(rateFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    const bool openable = probe != INVALID_HANDLE_VALUE;
    if (openable)
        CloseHandle(probe);

    const RunOutcome outcome = RunAndConvert(program);
    ExpectSameResults(ExpectedResults("166", openable), outcome.shown);
    EXPECT_EQ(std::optional<std::string>("166"), program.Process().RateFileBytes());
    EXPECT_TRUE(GetFileAttributesA(rateFile.c_str()) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(rateFile.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(BadRateFile, AFileHeldOpenElsewhereReadsAsEmptyAndLosesOnlyTheNewStore) {
    ProgramRun program("166");
    HANDLE held = CreateFileA(program.Process().RateFilePath().c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    const RunOutcome outcome = RunAndConvert(program, "200");
    CloseHandle(held);
    ExpectSameResults(ExpectedResults("", false), outcome.shown);
    EXPECT_EQ(kRestartNotice, outcome.notice);
    EXPECT_EQ(std::optional<std::string>("166"), program.Process().RateFileBytes());
}

} // namespace
