/*
 * Finds Wine's standalone tray window by class name and collects its visible icon children in
 * enumeration order; the list is empty when no such window exists.
 */
#include "tests/soak/wine_tray.h"

namespace {
constexpr char trayClass[] = "__winex11_standalone_tray";
constexpr char iconClass[] = "__winex11_tray_icon";

BOOL CALLBACK AddVisibleIcon(HWND window, LPARAM list) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, iconClass) == 0 && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}
} // namespace

std::vector<HWND> WineTrayIcons() {
    std::vector<HWND> icons;
    if (HWND tray = FindWindowA(trayClass, nullptr))
        EnumChildWindows(tray, AddVisibleIcon, LPARAM(&icons));
    return icons;
}
