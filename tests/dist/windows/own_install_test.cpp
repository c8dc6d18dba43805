// The setup and its uninstaller touch only their own install: a move takes
// the rate along and leaves old uninstallers harmless, a folder of another
// program is refused, upgrades remember whether Monetrix starts with
// Windows, and the quiet uninstall waits and reports its result. Each test
// in a fresh Wine prefix (in_fresh_prefix.sh), with the real setup.
#include "tests/dist/windows/installation.h"
#include "tests/dist/windows/registry_value.h"
#include "tests/dist/windows/shell.h"
#include "tests/dist/windows/wizard.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/program_run.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"
#include "tests/support/registry_keys.h"
#include "tests/support/whole_file.h"

#include "resource.h"

#include <gtest/gtest.h>

namespace {

const std::set<std::string> kInstalledWithRate = {"Desinstalar.exe", "LEEME.txt", "Monetrix.exe",
                                                  "valor.vq"};
constexpr DWORD kFolderRefused = 3;
constexpr DWORD kAlreadyRunning = 4;
constexpr DWORD kStillOpen = 2;

std::string TempFolder() {
    char path[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_not_of('\\') + 1);
}

std::string EntryText(const char* name) {
    const std::optional<RegistryValue> value =
        ReadRegistryValue(HKEY_CURRENT_USER, kUninstallKey, name);
    return value ? value->bytes : "";
}

std::string TargetOf(const std::string& shortcut) {
    const std::optional<Shortcut> read = ReadShortcut(shortcut);
    return read ? read->target : "";
}

// 0 when the file is missing.
ULONGLONG LastWritten(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32 |
           data.ftLastWriteTime.dwLowDateTime;
}

bool StillRunning(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// The entry and both shortcuts describe the install in folder.
void ExpectRecordedIn(const std::string& folder) {
    EXPECT_EQ(folder, EntryText("InstallLocation"));
    EXPECT_EQ(folder + "\\Monetrix.exe", TargetOf(StartMenuShortcut()));
    EXPECT_EQ(folder + "\\Monetrix.exe", TargetOf(StartupShortcut()));
}

void ExpectNothingRecorded() {
    EXPECT_FALSE(Exists(StartMenuShortcut()));
    EXPECT_FALSE(Exists(StartupShortcut()));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kUninstallKey));
}

class OwnInstall : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HasXDisplay()) << "run through in_fresh_prefix.sh (ctest does)";
    }

    // Opens the shortcut as the shell does; false unless the Monetrix it
    // started in folder gets into the tray.
    bool StartFrom(const std::string& shortcut, const std::string& folder, ProgramRun& run) {
        return OpenAsTheShellDoes(shortcut) && run.WaitIntoTray(folder);
    }
};

TEST_F(OwnInstall, InstallingElsewhereMovesTheInstallAndOldUninstallersLeaveItWhole) {
    const std::string before = "C:\\Monetrix antes";
    const std::string after = "C:\\Monetrix ahora";
    ASSERT_EQ(0u, InstallSilently(before));
    ASSERT_TRUE(WriteWholeFile(before + "\\valor.vq", "166"));
    const std::string copiedUninstaller = TempFolder() + "\\Desinstalar.exe";
    ASSERT_TRUE(
        CopyFileA((before + "\\Desinstalar.exe").c_str(), copiedUninstaller.c_str(), FALSE));

    ASSERT_EQ(0u, InstallSilently(after));
    EXPECT_EQ(kInstalledWithRate, FilesIn(after));
    EXPECT_EQ(std::optional<std::string>("166"), ReadWholeFile(after + "\\valor.vq"));
    EXPECT_EQ(kRateFileOnly, FilesIn(before)) << "left as an uninstall leaves it";
    ExpectRecordedIn(after);

    ProgramRun monetrix;
    ASSERT_TRUE(StartFrom(StartupShortcut(), after, monetrix));
    // The old uninstaller, copied away or put back where it was: the copy
    // run as a person would run it, the other as its entry's quiet command.
    ASSERT_TRUE(
        CopyFileA(copiedUninstaller.c_str(), (before + "\\Desinstalar.exe").c_str(), FALSE));
    EXPECT_EQ(0u, RunHandingOver(Quoted(copiedUninstaller) + " /S"));
    EXPECT_EQ(0u, UninstallSilently(Quoted(before + "\\Desinstalar.exe") + " /S _?=" + before));
    EXPECT_TRUE(WaitForUninstallerCleanup());

    EXPECT_TRUE(StillRunning(monetrix.ProcessId())) << "closed a Monetrix of another folder";
    EXPECT_EQ(kInstalledWithRate, FilesIn(after));
    ExpectRecordedIn(after);
    EXPECT_EQ(kRateFileOnly, FilesIn(before));
}

// Another program's LEEME.txt would be overwritten, and later deleted by
// the uninstaller; a drive's root is nobody's folder.
TEST_F(OwnInstall, FolderOfAnotherProgramOrADriveRootIsRefused) {
    const std::string other = "C:\\Otro programa";
    ASSERT_TRUE(CreateDirectoryA(other.c_str(), nullptr));
    const std::string readme = "El l\xE9\x61me de otro programa.";
    ASSERT_TRUE(WriteWholeFile(other + "\\LEEME.txt", readme));

    for (const std::string& folder : {other, std::string("C:\\")}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(kFolderRefused, InstallSilently(folder));
    }
    EXPECT_EQ(std::set<std::string>{"LEEME.txt"}, FilesIn(other));
    EXPECT_EQ(std::optional<std::string>(readme), ReadWholeFile(other + "\\LEEME.txt"));
    EXPECT_FALSE(Exists("C:\\Monetrix.exe"));
    ExpectNothingRecorded();

    SetupWizard wizard;
    ASSERT_TRUE(wizard.Start("/D=" + other)) << "no welcome page";
    ASSERT_TRUE(wizard.Next("SysTreeView32")) << "no components page";
    HWND folderField = wizard.Next("Edit");
    ASSERT_TRUE(folderField) << "no folder page";
    EXPECT_EQ(other, TextOf(folderField));
    wizard.PressNext();
    HWND refusal = wizard.WaitForMessageBox();
    ASSERT_TRUE(refusal) << "the folder page took it";
    EXPECT_NE(std::string::npos, MessageBoxText(refusal).find("ya tiene otros archivos"))
        << MessageBoxText(refusal);
    PostClick(refusal, IDOK);
    EXPECT_TRUE(wizard.WaitForControl("Edit", other.c_str())) << "not back on the folder page";
    EXPECT_EQ(std::set<std::string>{"LEEME.txt"}, FilesIn(other));
}

TEST_F(OwnInstall, UpgradesRememberNotStartingWithWindows) {
    int unchecked = 0;
    {
        SetupWizard wizard;
        ASSERT_TRUE(wizard.Start()) << "no welcome page";
        HWND options = wizard.Next("SysTreeView32");
        ASSERT_TRUE(options) << "no components page";
        const int checked = StartupOptionState(options);
        ToggleStartupOption(options);
        unchecked = StartupOptionState(options);
        ASSERT_NE(checked, unchecked) << "the option did not change";

        EXPECT_EQ(kAlreadyRunning, InstallSilently()) << "a second setup at the same time";

        ASSERT_TRUE(wizard.Next("Edit")) << "no folder page";
        HWND startNow = wizard.Next("Button", "&Ejecutar Monetrix");
        ASSERT_TRUE(startNow) << "no finish page";
        SendMessageA(startNow, BM_CLICK, 0, 0); // not now
        wizard.PressNext();
        EXPECT_EQ(0u, wizard.WaitForExit());
    }
    EXPECT_FALSE(Exists(StartupShortcut()));

    ASSERT_EQ(0u, InstallSilently());
    EXPECT_FALSE(Exists(StartupShortcut())) << "the silent upgrade forgot the choice";
    {
        SetupWizard wizard;
        ASSERT_TRUE(wizard.Start()) << "no welcome page";
        HWND options = wizard.Next("SysTreeView32");
        ASSERT_TRUE(options) << "no components page";
        EXPECT_EQ(unchecked, StartupOptionState(options)) << "the wizard forgot the choice";
    }

    // An earlier setup kept no choice: its Startup shortcut, gone, tells.
    HKEY entry = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_SET_VALUE, &entry));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueA(entry, "StartWithWindows"));
    RegCloseKey(entry);
    ASSERT_EQ(0u, InstallSilently());
    EXPECT_FALSE(Exists(StartupShortcut()));
}

TEST_F(OwnInstall, QuietUninstallStringWaitsAndQuietRunsReportTheirResult) {
    const std::string folder = DefaultInstallFolder();
    // Never started, so without a rate file: the folder goes too.
    ASSERT_EQ(0u, InstallSilently());
    EXPECT_EQ(0u, UninstallSilently(EntryText("QuietUninstallString")));
    EXPECT_FALSE(Exists(folder + "\\Monetrix.exe")) << "returned before the uninstall was over";
    EXPECT_FALSE(Exists(folder + "\\LEEME.txt"));
    ExpectNothingRecorded();
    EXPECT_TRUE(WaitForUninstallerCleanup());
    EXPECT_FALSE(Exists(folder));

    ASSERT_EQ(0u, InstallSilently());
    const std::string quietUninstall = EntryText("QuietUninstallString");
    {
        ProgramRun monetrix;
        ASSERT_TRUE(StartFrom(StartMenuShortcut(), folder, monetrix));
        PostMessageA(monetrix.Converter(), WM_SYSCOMMAND, 0x10, 0); // "Acerca de Monetrix"
        HWND about = nullptr;
        ASSERT_TRUE(PumpMessagesUntil([&] {
            return (about = FindDialogTitled(monetrix.ProcessId(), kAboutBoxTitle)) != nullptr;
        })) << "no About box";

        // Neither the uninstaller nor a setup over it changes anything.
        const ULONGLONG uninstallerWritten = LastWritten(folder + "\\Desinstalar.exe");
        EXPECT_EQ(kStillOpen, UninstallSilently(quietUninstall));
        EXPECT_EQ(kStillOpen, InstallSilently());
        EXPECT_TRUE(StillRunning(monetrix.ProcessId()));
        EXPECT_EQ(kInstalledWithRate, FilesIn(folder));
        EXPECT_EQ(uninstallerWritten, LastWritten(folder + "\\Desinstalar.exe"));
        ExpectRecordedIn(folder);
        EXPECT_EQ(quietUninstall, EntryText("QuietUninstallString"));

        PostClick(about, IDOK);
        EXPECT_EQ(0u, UninstallSilently(quietUninstall));
        EXPECT_FALSE(StillRunning(monetrix.ProcessId()));
        EXPECT_FALSE(Exists(folder + "\\Monetrix.exe"));
        ExpectNothingRecorded();
    }

    // A deployment script installs again at once, into the folder that
    // holds the rate: the old uninstaller's file goes, the new one stays.
    ASSERT_TRUE(WriteWholeFile(folder + "\\valor.vq", "166"));
    EXPECT_EQ(0u, InstallSilently());
    EXPECT_TRUE(WaitForUninstallerCleanup());
    EXPECT_EQ(kInstalledWithRate, FilesIn(folder));
    ProgramRun monetrix;
    ASSERT_TRUE(StartFrom(StartMenuShortcut(), folder, monetrix));
    ASSERT_TRUE(monetrix.ShowFromTray());
    EXPECT_EQ("166.00", monetrix.Convert("1", IDC_TO_PESETAS)) << "did not find the rate";
}

} // namespace
