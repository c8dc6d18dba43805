/*
 * Lists windows through one callback that fills a Listing, and processes through one Toolhelp
 * snapshot walk with a filter passed in. Ids come from a snapshot, so a process may have ended,
 * and its id been reused, by the time a caller acts on it.
 */
#include "tests/support/windows_and_processes.h"

#include <tlhelp32.h>

namespace {
struct Listing {
    DWORD processId; // 0: every window enumerated
    std::vector<HWND> windows;
};

BOOL CALLBACK AddWindow(HWND window, LPARAM listingParam) {
    auto* listing = reinterpret_cast<Listing*>(listingParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (listing->processId == 0 || owner == listing->processId)
        listing->windows.push_back(window);
    return TRUE;
}

// The ids of the running processes whose entry keep takes.
template <typename Keep> std::vector<DWORD> ProcessIds(Keep keep) {
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry{};
    // Process32First fails unless dwSize holds the structure's size.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (keep(entry))
            ids.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}
} // namespace

std::vector<HWND> ThreadWindows() {
    Listing listing{0, {}};
    EnumThreadWindows(GetCurrentThreadId(), AddWindow, LPARAM(&listing));
    return listing.windows;
}

std::vector<HWND> TopLevelWindows() {
    // An id of 0 turns the filter off, so every top-level window is kept.
    return TopLevelWindows(0);
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
    Listing listing{processId, {}};
    EnumWindows(AddWindow, LPARAM(&listing));
    return listing.windows;
}

std::vector<HWND> DescendantWindows(HWND parent) {
    Listing listing{0, {}};
    // EnumChildWindows also visits children of children, so nested controls are listed too.
    EnumChildWindows(parent, AddWindow, LPARAM(&listing));
    return listing.windows;
}

std::vector<DWORD> ProcessesNamed(const char* fileName) {
    return ProcessIds(
        [&](const PROCESSENTRY32& entry) { return lstrcmpiA(entry.szExeFile, fileName) == 0; });
}

std::vector<DWORD> ChildrenOf(DWORD processId) {
    return ProcessIds(
        [&](const PROCESSENTRY32& entry) { return entry.th32ParentProcessID == processId; });
}
