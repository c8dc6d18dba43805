#include "tests/support/driver/x_input.h"

#include "tests/support/driver/x_display.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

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

// xdotool's command that moves the pointer there.
std::vector<std::string> MouseMove(POINT screenPoint) {
    return {"xdotool", "mousemove", std::to_string(screenPoint.x), std::to_string(screenPoint.y)};
}

// The blank-separated key names, one argument each.
std::vector<std::string> KeyNames(const std::string& keys) {
    std::istringstream names(keys);
    return {std::istream_iterator<std::string>(names), std::istream_iterator<std::string>()};
}
} // namespace

void MovePointerTo(POINT screenPoint) {
    RunOnXDisplay(MouseMove(screenPoint));
}

void ClickAt(POINT screenPoint, MouseButton button) {
    WaitOutDoubleClick(screenPoint);
    std::vector<std::string> click = MouseMove(screenPoint);
    click.insert(click.end(), {"click", std::to_string(static_cast<int>(button))});
    RunOnXDisplay(click);
    lastClickPoint = screenPoint;
    lastClickTime = GetTickCount();
}

POINT CenterOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void PressKeys(const std::string& keys) {
    std::vector<std::string> press = {"xdotool", "key", "--delay", "30"};
    const std::vector<std::string> names = KeyNames(keys);
    press.insert(press.end(), names.begin(), names.end());
    RunOnXDisplay(press);
}

// A key that closes the window (a menu's Return or Escape) makes sending
// the rest fail: that counts as done.
void PressKeysUnderPointer(const std::string& keys) {
    RunOnXDisplay(ShellScript("w=$(xdotool getmouselocation --shell | sed -n s/^WINDOW=//p); "
                              "xdotool key --delay 30 --window \"$w\" \"$@\" || "
                              "! xwininfo -id \"$w\" >/dev/null 2>&1",
                              KeyNames(keys)));
}
