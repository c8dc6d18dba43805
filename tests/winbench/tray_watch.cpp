// Watches Wine's notification area from outside the programs measured, so
// that Monetrix and the baseline are observed the same way.
//
//   tray_watch time <program> <directory>
//       With the notification area empty, starts the program in the
//       directory, prints the milliseconds from the start to the appearance
//       of its icon, then closes it (the close command to its dialogs) and
//       waits until it and its icon are gone.
//   tray_watch wait
//       Waits until the notification area shows an icon.
//   tray_watch private <file name>
//       Prints the private memory (committed, in bytes) of the running
//       process with that executable file name.
//   tray_watch close <file name>
//       Closes every running process with that executable file name as
//       "time" does, and waits until they are gone.
// Exit code 0 on success; 1 on a timeout or when nothing was found.
#include "tests/support/driver/wine_tray.h"

#include <tlhelp32.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr DWORD pollMs = 1;
constexpr DWORD giveUpMs = 20000;

bool PollUntil(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > giveUpMs)
            return false;
        Sleep(pollMs);
    }
    return true;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

std::vector<DWORD> ProcessesNamed(const char* fileName) {
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, fileName) == 0)
            ids.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}

struct CloseRequest {
    DWORD process;
    int dialogs;
};

BOOL CALLBACK CloseDialogOf(HWND window, LPARAM param) {
    auto* request = reinterpret_cast<CloseRequest*>(param);
    DWORD process = 0;
    char className[16] = "";
    GetWindowThreadProcessId(window, &process);
    GetClassNameA(window, className, sizeof className);
    if (process == request->process && lstrcmpA(className, "#32770") == 0) {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        ++request->dialogs;
    }
    return TRUE;
}

// The close command to the process's dialogs; true when it has ended and
// the notification area is empty.
bool CloseAndWait(HANDLE process, DWORD processId) {
    CloseRequest request{processId, 0};
    EnumWindows(CloseDialogOf, LPARAM(&request));
    return request.dialogs > 0 && WaitForSingleObject(process, giveUpMs) == WAIT_OBJECT_0 &&
           PollUntil([] { return !TrayShowsAnIcon(); });
}

int TimeStartToTray(const char* program, const char* directory) {
    if (TrayShowsAnIcon())
        return 1;
    HANDLE nothing =
        CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetHandleInformation(nothing, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nothing;
    PROCESS_INFORMATION started{};
    std::string commandLine = std::string("\"") + program + "\"";

    LARGE_INTEGER start, inTray;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, directory,
                        &startup, &started))
        return 1;
    const bool appeared = PollUntil(TrayShowsAnIcon);
    QueryPerformanceCounter(&inTray);
    CloseHandle(nothing);

    const bool closed = CloseAndWait(started.hProcess, started.dwProcessId);
    if (!closed)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    if (!appeared || !closed)
        return 1;
    std::printf("%.1f\n", Milliseconds(start, inTray));
    return 0;
}

int PrintPrivateBytes(const char* fileName) {
    const std::vector<DWORD> ids = ProcessesNamed(fileName);
    if (ids.size() != 1)
        return 1;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[0]);
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    const char* address = nullptr;
    while (VirtualQueryEx(process, address, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break;
        address = next;
    }
    CloseHandle(process);
    if (total == 0)
        return 1;
    std::printf("%zu\n", total);
    return 0;
}

int CloseAllNamed(const char* fileName) {
    bool allClosed = true;
    for (DWORD id : ProcessesNamed(fileName)) {
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
        if (!CloseAndWait(process, id))
            allClosed = false;
        CloseHandle(process);
    }
    return allClosed ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "time" && argc == 4)
        return TimeStartToTray(argv[2], argv[3]);
    if (command == "wait" && argc == 2)
        return PollUntil(TrayShowsAnIcon) ? 0 : 1;
    if (command == "private" && argc == 3)
        return PrintPrivateBytes(argv[2]);
    if (command == "close" && argc == 3)
        return CloseAllNamed(argv[2]);
    std::fprintf(stderr, "usage: tray_watch time <program> <directory> | wait | "
                         "private <file name> | close <file name>\n");
    return 2;
}
