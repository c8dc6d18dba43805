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
#include "tests/support/driver/start_process.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/object_counts.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"
#include "tests/support/window_text.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
// Looks as often as the timer allows: how often it looks is the start-up
// time's resolution.
constexpr DWORD kTimingPollMs = 1;

bool PollUntil(const std::function<bool()>& condition) {
    return PumpMessagesUntil(condition, kGiveUpMs, kTimingPollMs);
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The close command to the process's dialogs; true when it has ended and
// the notification area is empty.
bool CloseAndWait(HANDLE process, DWORD processId) {
    int dialogs = 0;
    for (HWND window : TopLevelWindows(processId))
        if (IsDialog(window)) {
            PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            ++dialogs;
        }
    return dialogs > 0 && WaitForSingleObject(process, kGiveUpMs) == WAIT_OBJECT_0 &&
           PollUntil([] { return !TrayShowsAnIcon(); });
}

int TimeStartToTray(const char* program, const char* directory) {
    if (TrayShowsAnIcon())
        return 1;
    PROCESS_INFORMATION started{};
    LARGE_INTEGER start, inTray;
    QueryPerformanceCounter(&start);
    if (!StartProcess(nullptr, std::string("\"") + program + "\"", directory, started))
        return 1;
    const bool appeared = PollUntil(TrayShowsAnIcon);
    QueryPerformanceCounter(&inTray);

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
    const std::size_t total = CommittedPrivateBytes(process);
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
