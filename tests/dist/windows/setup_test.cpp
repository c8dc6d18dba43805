// The real setup, each test in a fresh Wine prefix of its own (the tests'
// emulator, in_fresh_prefix.sh, gives each run one): what a silent install
// puts where, how its shortcuts start Monetrix, and what installing over a
// running Monetrix and uninstalling it leave behind.
#include "tests/dist/windows/installation.h"
#include "tests/dist/windows/registry_value.h"
#include "tests/dist/windows/shell.h"
#include "tests/dist/windows/wizard.h"
#include "tests/support/converter_window.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/program_run.h"
#include "tests/support/driver/screenshot.h"
#include "tests/support/driver/start_process.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/pump_messages.h"
#include "tests/support/registry_keys.h"
#include "tests/support/whole_file.h"
#include "tests/support/windows_and_processes.h"

#include "portal.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace {

const std::set<std::string> kInstalledFiles = {"Desinstalar.exe", "LEEME.txt", "Monetrix.exe"};

bool SameBytes(const std::string& path, const std::string& otherPath) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes && bytes == ReadWholeFile(otherPath);
}

// A top-level dialog whose title begins so, of any process.
HWND DialogTitledFrom(const char* beginning) {
    return FirstWindow(TopLevelWindows(), [&](HWND window) {
        return IsDialog(window) && TextOf(window).rfind(beginning, 0) == 0;
    });
}

// Opens the shortcut as the shell does; true once the Monetrix it started
// in folder is in the tray. Make the run before: it watches the display.
bool StartFromShortcut(const std::string& shortcut, const std::string& folder, ProgramRun& run) {
    return OpenAsTheShellDoes(shortcut) && run.WaitIntoTray(folder);
}

class Setup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HasXDisplay()) << "run through in_fresh_prefix.sh (ctest does)";
    }

    // What the setup must have put in place for a program in folder.
    void ExpectInstalledIn(const std::string& folder) {
        ExpectFilesIn(folder);
        ExpectShortcutsInto(folder);
        ExpectUninstallEntryFor(folder);
    }

    void ExpectFilesIn(const std::string& folder) {
        EXPECT_EQ(kInstalledFiles, FilesIn(folder));
        EXPECT_TRUE(SameBytes(WindowsPathOf(MONETRIX_EXE), folder + "\\Monetrix.exe"))
            << "the setup does not hold this build's program: run cpack --preset packages";
        EXPECT_TRUE(SameBytes(WindowsPathOf(MONETRIX_README), folder + "\\LEEME.txt"));
    }

    // Read back as the shell reads them. The program finds its rate file in
    // its working directory.
    void ExpectShortcutsInto(const std::string& folder) {
        const std::string program = folder + "\\Monetrix.exe";
        for (const std::string& path : {StartMenuShortcut(), StartupShortcut()}) {
            SCOPED_TRACE(path);
            const std::optional<Shortcut> shortcut = ReadShortcut(path);
            ASSERT_TRUE(shortcut);
            EXPECT_EQ(program, shortcut->target);
            EXPECT_EQ(folder, shortcut->workingDirectory);
            EXPECT_EQ(program, shortcut->iconFile);
            EXPECT_EQ(0, shortcut->iconIndex);
        }
    }

    // Each value with the type Windows expects.
    void ExpectUninstallEntryFor(const std::string& folder) {
        const std::string program = folder + "\\Monetrix.exe";
        const std::string uninstaller = Quoted(folder + "\\Desinstalar.exe");
        const std::pair<const char*, RegistryValue> expected[] = {
            {"DisplayName", TextValue("Monetrix")},
            {"DisplayVersion", TextValue("1.0.0.1")},
            {"Publisher", TextValue("VELTRANO")},
            {"DisplayIcon", TextValue(program + ",0")},
            {"InstallLocation", TextValue(folder)},
            {"UninstallString", TextValue(uninstaller)},
            // Run as it stands, it is the uninstall itself, not a hand-over.
            {"QuietUninstallString", TextValue(uninstaller + " /S _?=" + folder)},
            {"URLInfoAbout", TextValue(MONETRIX_PORTAL_URL)},
            {"NoModify", DwordValue(1)},
            {"NoRepair", DwordValue(1)},
            {"StartWithWindows", DwordValue(1)},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(value, ReadRegistryValue(HKEY_CURRENT_USER, kUninstallKey, name)) << name;

        // In KB, of what is installed.
        const std::optional<RegistryValue> size =
            ReadRegistryValue(HKEY_CURRENT_USER, kUninstallKey, "EstimatedSize");
        ASSERT_TRUE(size);
        ASSERT_EQ(DWORD(REG_DWORD), size->type) << ::testing::PrintToString(*size);
        const size_t installedBytes = std::accumulate(
            kInstalledFiles.begin(), kInstalledFiles.end(), size_t(0),
            [&](size_t sum, const std::string& name) {
                return sum + ReadWholeFile(folder + "\\" + name).value_or("").size();
            });
        DWORD kilobytes = 0;
        std::memcpy(&kilobytes, size->bytes.data(), sizeof kilobytes);
        EXPECT_NEAR(double(installedBytes) / 1024, double(kilobytes), 1.0);
    }

    // Uninstalls as Windows' list of programs does, quietly.
    void Uninstall() {
        const std::optional<RegistryValue> command =
            ReadRegistryValue(HKEY_CURRENT_USER, kUninstallKey, "QuietUninstallString");
        ASSERT_TRUE(command);
        EXPECT_EQ(0u, UninstallSilently(command->bytes));
        EXPECT_TRUE(WaitForUninstallerCleanup());
    }

    // Nothing of the installation is left but the person's rate file.
    void ExpectOnlyRateFileLeftIn(const std::string& folder) {
        EXPECT_EQ(kRateFileOnly, FilesIn(folder));
        EXPECT_FALSE(Exists(StartMenuShortcut()));
        EXPECT_FALSE(Exists(StartupShortcut()));
        EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kUninstallKey));
    }
};

TEST_F(Setup, SilentInstallPutsFilesShortcutsAndUninstallEntryInThePersonsFolder) {
    ASSERT_EQ(0u, InstallSilently());
    ExpectInstalledIn(DefaultInstallFolder());
}

// As a person runs it, taking every default: the components page offers to
// start Monetrix with Windows, checked; the finish page offers to start it
// now, checked, and "Terminar" starts it where it was installed.
TEST_F(Setup, WizardWithItsDefaultsInstallsStartupShortcutAndStartsMonetrixAtTheEnd) {
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(StartProcess(nullptr, Quoted(WindowsPathOf(MONETRIX_SETUP)), nullptr, started));
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    HWND wizard = nullptr;
    ASSERT_TRUE(PumpMessagesUntil([&] {
        return (wizard = FindWindowA(kDialogClass, "Instalaci\xF3n de Monetrix")) != nullptr;
    }));
    // Until its first page shows, a click would go nowhere.
    ASSERT_TRUE(PumpMessagesUntil([&] {
        return VisibleControlIn(wizard, "Static",
                                "Bienvenido al Asistente de Instalaci\xF3n de Monetrix");
    })) << "no welcome page";
    EXPECT_TRUE(VisibleControlIn(wizard, "Static", "sin permisos de administrador"))
        << "not this setup's own welcome";
    SaveScreenshot("setup-welcome", AroundWindow(wizard));
    const auto nextPageShows = [&](const char* className, const char* text) {
        PostClick(wizard, IDOK); // "Siguiente", "Instalar", "Terminar"
        HWND control = nullptr;
        PumpMessagesUntil([&] { return (control = VisibleControlIn(wizard, className, text)); });
        return control;
    };

    HWND components = nextPageShows("SysTreeView32", nullptr);
    ASSERT_TRUE(components) << "no components page";
    // The pointer on the second item shows what it does.
    RECT tree{};
    GetWindowRect(components, &tree);
    const int itemHeight = int(SendMessageA(components, TVM_GETITEMHEIGHT, 0, 0));
    MovePointerTo({tree.left + 4 * itemHeight, tree.top + 2 + itemHeight * 3 / 2});
    EXPECT_TRUE(PumpMessagesUntil([&] {
        return VisibleControlIn(wizard, "Static",
                                "Monetrix se pone junto al reloj cada vez que entra en Windows.");
    })) << "no description of \"Iniciar Monetrix con Windows\"";
    SaveScreenshot("setup-components", AroundWindow(wizard));
    MovePointerTo({1000, 700}); // out of every window's way again
    HWND folder = nextPageShows("Edit", nullptr);
    ASSERT_TRUE(folder) << "no folder page";
    EXPECT_EQ(DefaultInstallFolder(), TextOf(folder));
    HWND startNow = nextPageShows("Button", "&Ejecutar Monetrix");
    ASSERT_TRUE(startNow) << "no finish page offering to start Monetrix";
    EXPECT_EQ(BST_CHECKED, SendMessageA(startNow, BM_GETCHECK, 0, 0));
    PostClick(wizard, IDOK);

    // Started as the wizard goes, it may be shown twice before it stays
    // hidden under Wine without a window manager: only where it ends counts.
    const std::string rateFile = DefaultInstallFolder() + "\\valor.vq";
    EXPECT_TRUE(PumpMessagesUntil([&] {
        HWND converter = FindAnyConverter();
        return converter && !IsWindowVisible(converter) && TrayShowsAnIcon() && Exists(rateFile);
    })) << "Monetrix not in the tray, or without valor.vq in its folder";
    EXPECT_TRUE(Exists(StartupShortcut()));
}

// Its last page tells the person where the rate file stayed.
TEST_F(Setup, UninstallerSaysWhereTheRateFileStays) {
    ASSERT_EQ(0u, InstallSilently());
    const std::string rateFile = DefaultInstallFolder() + "\\valor.vq";
    ASSERT_TRUE(WriteWholeFile(rateFile, "166"));
    const std::optional<RegistryValue> command =
        ReadRegistryValue(HKEY_CURRENT_USER, kUninstallKey, "UninstallString");
    ASSERT_TRUE(command);
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(StartProcess(nullptr, command->bytes, nullptr, started));
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    HWND wizard = nullptr;
    ASSERT_TRUE(PumpMessagesUntil([&] {
        wizard = DialogTitledFrom("Desinstalaci\xF3n de Monetrix"); // a blank may follow
        return wizard && VisibleControlIn(wizard, "Static", "Bienvenido");
    })) << "no welcome page";
    EXPECT_TRUE(VisibleControlIn(wizard, "Static", "Su valor del euro se conserva"))
        << "not this uninstaller's own welcome";
    PostClick(wizard, IDOK); // "Siguiente"
    ASSERT_TRUE(PumpMessagesUntil([&] {
        return VisibleControlIn(wizard, "Button", "Desinstalar");
    })) << "no uninstaller asking to go ahead";

    PostClick(wizard, IDOK); // "Desinstalar"
    HWND farewell = nullptr;
    EXPECT_TRUE(PumpMessagesUntil([&] {
        return (farewell = VisibleControlIn(wizard, "Static", "valor.vq")) != nullptr;
    })) << "the last page does not mention valor.vq";
    if (farewell) {
        EXPECT_NE(std::string::npos, TextOf(farewell).find(rateFile)) << TextOf(farewell);
    }
    EXPECT_EQ(kRateFileOnly, FilesIn(DefaultInstallFolder()));
    PostClick(wizard, IDOK); // "Terminar"
}

TEST_F(Setup, StartMenuShortcutStartsMonetrixIntoTheTrayInItsFolder) {
    ASSERT_EQ(0u, InstallSilently());
    ProgramRun monetrix;
    ASSERT_TRUE(StartFromShortcut(StartMenuShortcut(), DefaultInstallFolder(), monetrix));
    // Created empty at the first start, where the shortcut started it.
    EXPECT_EQ(std::optional<std::string>(""), monetrix.Process().RateFileBytes());
}

TEST_F(Setup, InstallingOverRunningMonetrixEndsItAndKeepsTheRate) {
    ASSERT_EQ(0u, InstallSilently());
    ProgramRun monetrix;
    ASSERT_TRUE(StartFromShortcut(StartMenuShortcut(), DefaultInstallFolder(), monetrix));
    ASSERT_TRUE(monetrix.ShowFromTray());
    monetrix.StoreRate("166.386"); // kept as "166"
    ASSERT_EQ(std::optional<std::string>("166"), monetrix.Process().RateFileBytes());

    ASSERT_EQ(0u, InstallSilently());
    EXPECT_TRUE(monetrix.Process().HasEnded());
    EXPECT_TRUE(PumpMessagesUntil([] { return !TrayShowsAnIcon(); }));
    EXPECT_EQ(std::optional<std::string>("166"), monetrix.Process().RateFileBytes());
    std::set<std::string> expected = kInstalledFiles;
    expected.insert("valor.vq");
    EXPECT_EQ(expected, FilesIn(DefaultInstallFolder()));
}

TEST_F(Setup, UninstallEndsRunningMonetrixAndLeavesOnlyTheRateFile) {
    ASSERT_EQ(0u, InstallSilently());
    ProgramRun monetrix;
    ASSERT_TRUE(StartFromShortcut(StartMenuShortcut(), DefaultInstallFolder(), monetrix));

    ASSERT_NO_FATAL_FAILURE(Uninstall());
    EXPECT_TRUE(monetrix.Process().HasEnded());
    EXPECT_TRUE(PumpMessagesUntil([] { return !TrayShowsAnIcon(); }));
    ExpectOnlyRateFileLeftIn(DefaultInstallFolder());
}

TEST_F(Setup, InstallsIntoFolderWithBlanksAndAccentedLetters) {
    const std::string folder = "C:\\Archivos de programa\\Conversi\xF3n \xD1";
    ASSERT_EQ(0u, InstallSilently(folder));
    ExpectInstalledIn(folder);
    EXPECT_FALSE(Exists(DefaultInstallFolder()));

    ProgramRun monetrix;
    ASSERT_TRUE(StartFromShortcut(StartupShortcut(), folder, monetrix));
    EXPECT_TRUE(monetrix.Process().RateFileBytes());

    ASSERT_NO_FATAL_FAILURE(Uninstall());
    EXPECT_TRUE(monetrix.Process().HasEnded());
    ExpectOnlyRateFileLeftIn(folder);
}

} // namespace
