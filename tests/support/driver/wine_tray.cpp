#include "tests/support/driver/wine_tray.h"

#include "tests/support/driver/x_display.h"
#include "tests/support/window_text.h"
#include "tests/support/windows_and_processes.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

namespace {
// The class of Wine's window for an icon docked in an XEmbed tray.
constexpr char kDockedIconClass[] = "__winex11_tray_icon";
// Where Wine keeps the X window it made for one of its windows.
constexpr char kXWindowProperty[] = "__wine_x11_whole_window";

bool IsDockedIcon(HWND window) {
    return ClassOf(window) == kDockedIconClass;
}

// Each top-level window, then the windows inside it: docked icons sit below
// the windows that Wine mirrors for the tray's own.
std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    for (HWND top : TopLevelWindows()) {
        all.push_back(top);
        const std::vector<HWND> inside = DescendantWindows(top);
        all.insert(all.end(), inside.begin(), inside.end());
    }
    return all;
}

// Whether X shows the window, and where Wine has it.
bool XAgreesOnThePlaceOf(HWND window) {
    const auto xWindow = reinterpret_cast<std::uintptr_t>(GetPropA(window, kXWindowProperty));
    if (!xWindow)
        return false;
    std::istringstream seen(RunOnXDisplay(
        ShellScript("xwininfo -id \"$1\" | sed -n -e 's/^ *Absolute upper-left [XY]: *//p' "
                    "-e 's/^ *Map State: *//p'",
                    {std::to_string(xWindow)})));
    int x = 0, y = 0;
    std::string mapState;
    seen >> x >> y >> mapState;
    RECT placed{};
    GetWindowRect(window, &placed);
    return mapState == "IsViewable" && x == placed.left && y == placed.top;
}
} // namespace

HWND WineTrayWindow() {
    return FindWindowA(nullptr, "Wine System Tray");
}

HWND DockedTrayIcon() {
    return FirstWindow(AllWindows(), IsDockedIcon);
}

bool DockedIconTakesClicks() {
    HWND docked = DockedTrayIcon();
    return docked && WindowFromPoint(FirstTrayIconCenter()) == docked &&
           XAgreesOnThePlaceOf(docked);
}

bool TrayShowsAnIcon() {
    HWND tray = WineTrayWindow();
    HWND docked = DockedTrayIcon();
    return (tray && IsWindowVisible(tray)) || (docked && IsWindowVisible(docked));
}

int TrayIconCount() {
    const std::vector<HWND> all = AllWindows();
    return int(std::count_if(all.begin(), all.end(), IsDockedIcon));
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
