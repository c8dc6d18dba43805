// The launcher against Wine's own shell and registry: the shell's open first,
// then the ".htm" class's open command, run by WinExec. A recorder program
// stands in for the browser and writes down the command line it was given.
#include "controls/url_launcher.h"

#include "tests/support/null_device.h"
#include "tests/support/pump_messages.h"
#include "tests/support/registry_keys.h"
#include "tests/support/whole_file.h"

#include <shellapi.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// No shell association: the shell fails and the launcher falls back.
constexpr char kUnassociatedUrl[] = "monetrix-none://www.veltrano.example/";
// A scheme with its own open command, registered only by the test that needs the shell to succeed.
constexpr char kTestScheme[] = "monetrix-test";
constexpr char kPageClass[] = "MonetrixTests.Page";
constexpr char kPageCommandPath[] = "MonetrixTests.Page\\shell\\open\\command";
// ShellExecuteA returns 32 or less on failure, so any larger value counts as a started program.
constexpr UINT kHighestErrorCode = 32;

// The test executable's directory, without a trailing backslash; the recorder and its record file
// are both expected there.
std::string ModuleDirectory() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory = path;
    return directory.substr(0, directory.rfind('\\'));
}

class UrlLauncherTest : public testing::Test {
protected:
    void SetUp() override {
        // A record left by an earlier test would otherwise be read as this test's; the recorder,
        // started as a child process, takes its output path from this variable.
        DeleteFileA(m_recordFile.c_str());
        SetEnvironmentVariableA("MONETRIX_RECORD_FILE", m_recordFile.c_str());
    }
    void TearDown() override { DeleteFileA(m_recordFile.c_str()); }

    // The recorder's path in double quotes, as a command starts with it.
    std::string QuotedRecorder() const { return "\"" + m_recorder + "\""; }
    const std::string& Recorder() const { return m_recorder; }

    // Points ".htm" at a document class whose open command is command.
    void RegisterOpenCommand(const std::string& command) {
        SetDefaultValue(HKEY_CLASSES_ROOT, ".htm", kPageClass);
        SetDefaultValue(HKEY_CLASSES_ROOT, kPageCommandPath, command);
    }

    UINT Launch(const std::string& url) {
        NullStandardHandles quiet;
        return LaunchUrl(url.c_str(), SW_SHOWNORMAL);
    }
    // What the shell alone answers for url.
    UINT ShellCode(const std::string& url) {
        NullStandardHandles quiet;
        // ShellExecuteA returns its code disguised as an HINSTANCE; going through UINT_PTR turns
        // it into the same number type that LaunchUrl returns.
        return UINT(reinterpret_cast<UINT_PTR>(
            ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL)));
    }

    // The command line the recorder was started with.
    std::optional<std::string> WaitForRecord() const {
        std::optional<std::string> record;
        // The recorder renames its file into place only once it is fully written, so the first
        // successful read is the whole command line; record keeps the last read, and stays empty
        // if the loop ends before the file appears.
        PumpMessagesUntil([&] { return (record = ReadWholeFile(m_recordFile)).has_value(); });
        return record;
    }

private:
    // The three class keys that the tests below create or change.
    SavedKey m_htm{HKEY_CLASSES_ROOT, ".htm"};
    SavedKey m_pageClass{HKEY_CLASSES_ROOT, kPageClass};
    SavedKey m_scheme{HKEY_CLASSES_ROOT, kTestScheme};
    std::string m_recorder = ModuleDirectory() + "\\command_line_recorder.exe";
    std::string m_recordFile = ModuleDirectory() + "\\launch-record.txt";
};

TEST_F(UrlLauncherTest, AnAddressTheShellOpensIsLeftToTheShell) {
    // Both the scheme's own command and the .htm fallback start the recorder, with different
    // markers, so the start of the record tells which path ran.
    SetDefaultValue(HKEY_CLASSES_ROOT, kTestScheme, "URL:Monetrix test");
    SetDefaultValue(HKEY_CLASSES_ROOT, std::string(kTestScheme) + "\\shell\\open\\command",
                    QuotedRecorder() + " from-the-shell \"%1\"");
    RegisterOpenCommand(QuotedRecorder() + " from-htm \"%1\"");

    const UINT code = Launch(std::string(kTestScheme) + ":page");

    EXPECT_GT(code, kHighestErrorCode);
    const auto record = WaitForRecord();
    ASSERT_TRUE(record);
    // rfind with position 0 matches only at the start, so this checks a prefix.
    EXPECT_EQ(record->rfind(QuotedRecorder() + " from-the-shell ", 0), 0u) << *record;
}

struct FallbackCase {
    const char* name;
    // "{}" stands for the recorder's path.
    const char* openCommand;
    const char* commandLine;
};

void PrintTo(const FallbackCase& value, std::ostream* out) {
    *out << value.name;
}

// Replaces each "{}" in turn, searching again from the start after every replacement.
std::string WithRecorder(std::string text, const std::string& recorder) {
    for (auto at = text.find("{}"); at != std::string::npos; at = text.find("{}"))
        text.replace(at, 2, recorder);
    return text;
}

class UrlLauncherFallbackTest : public UrlLauncherTest,
                                public testing::WithParamInterface<FallbackCase> {};

TEST_P(UrlLauncherFallbackTest, RunsTheHtmOpenCommandWithTheAddress) {
    // The fallback is only exercised when the shell itself fails on this address, so that is
    // checked first.
    ASSERT_LE(ShellCode(kUnassociatedUrl), kHighestErrorCode);
    RegisterOpenCommand(WithRecorder(GetParam().openCommand, Recorder()));

    const UINT code = Launch(kUnassociatedUrl);

    EXPECT_GT(code, kHighestErrorCode);
    const auto record = WaitForRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, WithRecorder(GetParam().commandLine, Recorder()));
}

INSTANTIATE_TEST_SUITE_P(
    OpenCommands, UrlLauncherFallbackTest,
    testing::Values(FallbackCase{"QuotedProgramAndPlaceholder", R"("{}" "%1")",
                                 R"("{}"  monetrix-none://www.veltrano.example/)"},
                    FallbackCase{"BarePlaceholderLosesTheArgumentsAfterIt", R"({} %1 -nohome -new)",
                                 R"({}  monetrix-none://www.veltrano.example/)"},
                    FallbackCase{"NoPlaceholder", R"("{}" -nohome)",
                                 R"("{}" -nohome monetrix-none://www.veltrano.example/)"}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

// In the cases below the launcher must give back the shell's own code, which
// WinExec never returns when it starts the recorder (it gives 33 and more).
TEST_F(UrlLauncherTest, WithoutAnHtmKeyGivesTheShellsCode) {
    // The class key with a working command is registered first; only the .htm key that leads to it
    // is then removed.
    RegisterOpenCommand(QuotedRecorder() + " \"%1\"");
    DeleteKeyTree(HKEY_CLASSES_ROOT, ".htm");
    const UINT shellCode = ShellCode(kUnassociatedUrl);
    ASSERT_LE(shellCode, kHighestErrorCode);

    EXPECT_EQ(Launch(kUnassociatedUrl), shellCode);
}

TEST_F(UrlLauncherTest, WithoutTheClassesOpenCommandGivesTheShellsCode) {
    SetDefaultValue(HKEY_CLASSES_ROOT, ".htm", kPageClass);
    // The open key exists but has no command subkey beneath it.
    CreateKey(HKEY_CLASSES_ROOT, std::string(kPageClass) + "\\shell\\open");

    EXPECT_EQ(Launch(kUnassociatedUrl), ShellCode(kUnassociatedUrl));
}

TEST_F(UrlLauncherTest, RefusesACommandLineLongerThanItsBufferAndGivesTheShellsCode) {
    RegisterOpenCommand(QuotedRecorder() + " \"%1\"");
    const std::string base = kUnassociatedUrl;
    // The text kept before the quoted placeholder: the quoted recorder path and one blank.
    const std::size_t kept = QuotedRecorder().size() + 1;
    // Kept text, blank, address and terminator: one byte more than 520.
    const std::string url = base + std::string(521 - kept - 1 - base.size() - 1, 'x');
    // For example, with a 40-character quoted path, kept is 41, the URL is 478 characters, and 41
    // + 1 + 478 + 1 gives 521.
    ASSERT_EQ(kept + 1 + url.size() + 1, 521u);
    const UINT shellCode = ShellCode(url);
    ASSERT_LE(shellCode, kHighestErrorCode);

    EXPECT_EQ(Launch(url), shellCode);
}

struct UnreadableCase {
    const char* name;
    bool inHtmKey; // else in the class's open command
    enum { NoDefault, Empty, TooLong } value;
};

void PrintTo(const UnreadableCase& value, std::ostream* out) {
    *out << value.name;
}

class UrlLauncherUnreadableTest : public UrlLauncherTest,
                                  public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UrlLauncherUnreadableTest, GivesTheShellsCode) {
    // A readable command that a cut-off read could still run.
    RegisterOpenCommand(QuotedRecorder() + " \"%1\"");
    // path picks the key whose default value is spoiled; readable is the working value that key
    // would otherwise hold.
    const std::string path = GetParam().inHtmKey ? ".htm" : kPageCommandPath;
    const std::string readable = GetParam().inHtmKey ? kPageClass : QuotedRecorder() + " \"%1\"";
    switch (GetParam().value) {
    case UnreadableCase::NoDefault:
        // Deleting and then recreating leaves the key in place with no default value at all.
        DeleteKeyTree(HKEY_CLASSES_ROOT, path);
        CreateKey(HKEY_CLASSES_ROOT, path);
        break;
    case UnreadableCase::Empty:
        SetDefaultValue(HKEY_CLASSES_ROOT, path, "");
        break;
    case UnreadableCase::TooLong:
        // The 300 trailing blanks mean any truncated read would still begin with the working
        // value.
        SetDefaultValue(HKEY_CLASSES_ROOT, path, readable + std::string(300, ' '));
        break;
    }

    // The launcher has to answer exactly what the shell alone gives for the same address.
    EXPECT_EQ(Launch(kUnassociatedUrl), ShellCode(kUnassociatedUrl));
}

INSTANTIATE_TEST_SUITE_P(
    Values, UrlLauncherUnreadableTest,
    testing::Values(UnreadableCase{"HtmWithoutDefault", true, UnreadableCase::NoDefault},
                    UnreadableCase{"HtmEmpty", true, UnreadableCase::Empty},
                    UnreadableCase{"HtmTooLong", true, UnreadableCase::TooLong},
                    UnreadableCase{"CommandWithoutDefault", false, UnreadableCase::NoDefault},
                    UnreadableCase{"CommandEmpty", false, UnreadableCase::Empty},
                    UnreadableCase{"CommandTooLong", false, UnreadableCase::TooLong}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

} // namespace
