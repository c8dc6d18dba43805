#pragma once
// The real setup, the one `cpack --preset packages` made from this build, and
// the uninstaller it installs: run silently, as a deployment tool or the
// uninstall entry's quiet command runs them, and waited for.

#include <windows.h>

#include <optional>
#include <set>
#include <string>

inline constexpr char kUninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Monetrix";

// Where the setup installs unless told otherwise: the person's own
// Programs folder under the local application data.
std::string DefaultInstallFolder();
// The person's "Monetrix" shortcuts: in the Start menu, and in the Startup
// folder that Windows opens at logon.
std::string StartMenuShortcut();
std::string StartupShortcut();

// "/S", with "/D=folder" when a folder is given. The setup's exit code;
// none when it did not start or end in time.
std::optional<DWORD> InstallSilently(const std::string& folder = "");
// Runs the uninstall entry's QuietUninstallString as a deployment script
// does: starts the command line as it stands and waits for that process
// only. The uninstaller's exit code; none when it did not start or end in
// time.
std::optional<DWORD> UninstallSilently(const std::string& quietUninstallString);
// The uninstaller's own file, and its folder when empty, go a moment after
// it has returned, removed by a copy of it that holds the setup's cleanup
// mutex meanwhile: true once that is done.
bool WaitForUninstallerCleanup();
// For an uninstaller started without _?=, which hands over to a copy of
// itself and ends at once: waits for that copy too. Its exit code; none when
// it did not start or end in time.
std::optional<DWORD> RunHandingOver(const std::string& commandLine);

// What an uninstall leaves in Monetrix's folder: the rate, kept for a
// reinstall.
inline const std::set<std::string> kRateFileOnly = {"valor.vq"};

// path between double quotes, as a command line names a file.
std::string Quoted(const std::string& path);

// The names of the files in the folder; empty when it does not exist.
std::set<std::string> FilesIn(const std::string& folder);
bool Exists(const std::string& path);
