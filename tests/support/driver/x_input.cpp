#include "tests/support/driver/x_input.h"

#include "tests/support/driver/x_display.h"

#include <cstdlib>

namespace {
POINT lastClickPoint{-100, -100};
DWORD lastClickTime = 0;

// Two clicks on one spot within the double-click time make a double click,
// which buttons and the tray take differently: wait as a person would.
void WaitOutDoubleClick(POINT point) {
    const int nearX = GetSystemMetrics(SM_CXDOUBLECLK);
    const int nearY = GetSystemMetrics(SM_CYDOUBLECLK);
    const DWORD since = GetTickCount() - lastClickTime;
    const DWORD doubleClickTime = GetDoubleClickTime();
    if (abs(point.x - lastClickPoint.x) <= nearX && abs(point.y - lastClickPoint.y) <= nearY &&
        since <= doubleClickTime)
        Sleep(doubleClickTime - since + 50);
}
} // namespace

void ClickAt(POINT screenPoint, MouseButton button) {
    WaitOutDoubleClick(screenPoint);
    RunOnXDisplay("xdotool mousemove " + std::to_string(screenPoint.x) + " " +
                  std::to_string(screenPoint.y) + " click " +
                  std::to_string(static_cast<int>(button)));
    lastClickPoint = screenPoint;
    lastClickTime = GetTickCount();
}

POINT CenterOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void PressKeys(const std::string& keys) {
    RunOnXDisplay("xdotool key --delay 30 " + keys);
}

// A key that closes the window (a menu's Return or Escape) makes sending
// the rest fail: that counts as done.
void PressKeysUnderPointer(const std::string& keys) {
    RunOnXDisplay("w=$(xdotool getmouselocation --shell | sed -n s/^WINDOW=//p); "
                  "xdotool key --delay 30 --window $w " +
                  keys + " || ! xwininfo -id $w >/dev/null 2>&1");
}
