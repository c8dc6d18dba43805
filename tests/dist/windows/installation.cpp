/*
 * Gives the Windows installation tests their paths and process runs: shell folder lookups for the
 * install folder and shortcuts, silent runs of the installer and uninstaller that wait for them to
 * exit and return the exit code, a wait for the uninstaller's cleanup mutex to disappear, and file
 * checks. Run is the shared path; it returns nullopt when the program fails to start or outlives
 * kInstallerGiveUpMs.
 */
#include "tests/dist/windows/installation.h"

#include "tests/support/driver/start_process.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"
#include "tests/support/waits.h"
#include "tests/support/windows_and_processes.h"

#include <gtest/gtest.h>
#include <shlobj.h>

namespace {
std::string FolderOf(int csidl) {
    // The lookup's status is ignored; the buffer starts empty.
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool WaitForProcess(HANDLE process) {
    return WaitForSingleObject(process, kInstallerGiveUpMs) == WAIT_OBJECT_0;
}

// The program's exit code once it has ended, and with its children when
// asked. Not for the first program of a Wine session, whose children include
// Wine's own desktop process, which runs until the session ends.
std::optional<DWORD> Run(const std::string& commandLine, bool withChildren) {
    PROCESS_INFORMATION started{};
    if (!StartProcess(nullptr, commandLine, nullptr, started))
        return std::nullopt;
    std::optional<DWORD> exitCode;
    // On timeout the test is marked failed and nullopt is returned, but the handles are still
    // closed below.
    if (WaitForProcess(started.hProcess)) {
        DWORD code = 0;
        GetExitCodeProcess(started.hProcess, &code);
        exitCode = code;
    } else {
        ADD_FAILURE() << "did not end in time: " << commandLine;
    }
    // Children that have already ended cannot be opened and are skipped; each remaining child is
    // waited on in turn, up to the same limit.
    if (withChildren) // all started before it ended
        for (DWORD child : ChildrenOf(started.dwProcessId))
            if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, child)) {
                WaitForProcess(process);
                CloseHandle(process);
            }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return exitCode;
}
} // namespace

std::string DefaultInstallFolder() {
    return FolderOf(CSIDL_LOCAL_APPDATA) + "\\Programs\\Monetrix";
}

std::string StartMenuShortcut() {
    return FolderOf(CSIDL_PROGRAMS) + "\\Monetrix.lnk";
}

std::string StartupShortcut() {
    return FolderOf(CSIDL_STARTUP) + "\\Monetrix.lnk";
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::optional<DWORD> InstallSilently(const std::string& folder) {
    std::string commandLine = Quoted(WindowsPathOf(MONETRIX_SETUP)) + " /S";
    // An empty folder adds no /D, leaving the folder to the installer's default.
    if (!folder.empty())
        commandLine += " /D=" + folder; // the last argument, unquoted even with blanks
    return Run(commandLine, false);
}

std::optional<DWORD> UninstallSilently(const std::string& quietUninstallString) {
    return Run(quietUninstallString, false);
}

bool WaitForUninstallerCleanup() {
    return PumpMessagesUntil([] {
        // While the named mutex exists, cleanup is still running; once no process holds it the
        // open fails and the wait ends.
        HANDLE cleanup = OpenMutexA(SYNCHRONIZE, FALSE, "Monetrix.Instalacion.Limpieza");
        if (!cleanup)
            return true;
        CloseHandle(cleanup);
        return false;
    });
}

std::optional<DWORD> RunHandingOver(const std::string& commandLine) {
    return Run(commandLine, true);
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // Directories, including . and .., are skipped, and subfolders are not searched; the set
        // is empty when the folder cannot be searched.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

bool Exists(const std::string& path) {
    // True for any existing path, whether a file or a directory.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
