/*
 * Finds Wine's tray by its title. Visibility stands for holding an icon. The first icon's centre
 * lies half the client height in from each edge, since cells are square.
 */
#include "tests/e2e/wine_tray.h"

HWND WineTrayWindow() {
    return FindWindowA(nullptr, "Wine System Tray");
}

bool TrayShowsAnIcon() {
    HWND tray = WineTrayWindow();
    return tray && IsWindowVisible(tray);
}

void MoveTrayTo(int x, int y) {
    SetWindowPos(WineTrayWindow(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT FirstTrayIconCenter() {
    HWND tray = WineTrayWindow();
    RECT client{};
    GetClientRect(tray, &client);
    const int cell = client.bottom; // square cells, one row
    POINT center{cell / 2, cell / 2};
    ClientToScreen(tray, &center);
    return center;
}
