#include "tests/support/driver/wine_tray.h"

#include "tests/support/window_text.h"

namespace {
// The class of Wine's window for an icon docked in an XEmbed tray.
constexpr char kDockedIconClass[] = "__winex11_tray_icon";

BOOL CALLBACK StopAtDockedIcon(HWND window, LPARAM found) {
    if (ClassOf(window) != kDockedIconClass)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Docked icons sit below the windows that Wine mirrors for the tray's own.
BOOL CALLBACK StopAtDockedIconBelow(HWND top, LPARAM found) {
    if (StopAtDockedIcon(top, found))
        EnumChildWindows(top, StopAtDockedIcon, found);
    return *reinterpret_cast<HWND*>(found) ? FALSE : TRUE;
}
} // namespace

HWND WineTrayWindow() {
    return FindWindowA(nullptr, "Wine System Tray");
}

HWND DockedTrayIcon() {
    HWND found = nullptr;
    EnumWindows(StopAtDockedIconBelow, LPARAM(&found));
    return found;
}

bool DockedIconTakesClicks() {
    HWND docked = DockedTrayIcon();
    return docked && WindowFromPoint(FirstTrayIconCenter()) == docked;
}

bool TrayShowsAnIcon() {
    HWND tray = WineTrayWindow();
    HWND docked = DockedTrayIcon();
    return (tray && IsWindowVisible(tray)) || (docked && IsWindowVisible(docked));
}

void MoveTrayTo(int x, int y) {
    if (HWND tray = WineTrayWindow())
        SetWindowPos(tray, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT FirstTrayIconCenter() {
    if (HWND docked = DockedTrayIcon()) {
        RECT placed{};
        GetWindowRect(docked, &placed);
        return {(placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2};
    }
    HWND tray = WineTrayWindow();
    RECT client{};
    GetClientRect(tray, &client);
    const int cell = client.bottom; // square cells, one row
    POINT center{cell / 2, cell / 2};
    ClientToScreen(tray, &center);
    return center;
}
