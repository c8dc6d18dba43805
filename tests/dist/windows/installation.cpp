#include "tests/dist/windows/installation.h"

#include "tests/support/driver/start_process.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include <vector>

namespace {
// Generous: a silent install takes well under a second.
constexpr DWORD kRunTimeoutMs = 60000;

std::string FolderOf(int csidl) {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::vector<DWORD> ChildrenOf(DWORD processId) {
    std::vector<DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (entry.th32ParentProcessID == processId)
            children.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return children;
}

void WaitForProcess(DWORD processId) {
    if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId)) {
        WaitForSingleObject(process, kRunTimeoutMs);
        CloseHandle(process);
    }
}

// The program's exit code once it has ended, and with its children when
// asked. Not for the first program of a Wine session, whose children include
// Wine's own desktop process, which runs until the session ends.
DWORD Run(const std::string& commandLine, bool withChildren) {
    PROCESS_INFORMATION started{};
    if (!StartProcess(nullptr, commandLine, nullptr, started))
        return GetLastError();
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(started.hProcess, kRunTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(started.hProcess, &exitCode);
    if (withChildren) // all started before it ended
        for (DWORD child : ChildrenOf(started.dwProcessId))
            WaitForProcess(child);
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

DWORD InstallSilently(const std::string& folder) {
    std::string commandLine = "\"" + WindowsPathOf(MONETRIX_SETUP) + "\" /S";
    if (!folder.empty())
        commandLine += " /D=" + folder; // the last argument, unquoted even with blanks
    return Run(commandLine, false);
}

DWORD UninstallSilently(const std::string& quietUninstallString) {
    return Run(quietUninstallString, false);
}

bool WaitForUninstallerCleanup() {
    return PumpMessagesUntil([] {
        HANDLE cleanup = OpenMutexA(SYNCHRONIZE, FALSE, "Monetrix.Instalacion.Limpieza");
        if (!cleanup)
            return true;
        CloseHandle(cleanup);
        return false;
    });
}

DWORD RunHandingOver(const std::string& commandLine) {
    return Run(commandLine, true);
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
