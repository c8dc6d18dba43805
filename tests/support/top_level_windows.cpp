/*
 * Both listings share one enumeration callback that appends each window to a Listing, filtered by
 * owning process unless the id is 0. Returning TRUE keeps the system's walk going to the last
 * window.
 */
#include "tests/support/top_level_windows.h"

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
} // namespace

std::vector<HWND> ThreadWindows() {
    Listing listing{0, {}};
    EnumThreadWindows(GetCurrentThreadId(), AddWindow, LPARAM(&listing));
    return listing.windows;
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
    Listing listing{processId, {}};
    EnumWindows(AddWindow, LPARAM(&listing));
    return listing.windows;
}
