/*
 * Takes screenshots only when MONETRIX_SCREENSHOT_DIR is set: visible windows overlapping the
 * region are repainted, Wine is given time to copy them to X, then a shell script on the X display
 * grabs the root window and crops it to the region as a PNG.
 */
#include "tests/support/driver/screenshot.h"

#include "tests/support/driver/x_display.h"
#include "tests/support/windows_and_processes.h"

#include <algorithm>

namespace {
// Wine copies what a window painted to the X server a little later.
constexpr DWORD kDrawnOnXMs = 300;

// A window that has just appeared may not have painted yet.
void PaintWindowsIn(RECT region) {
    for (HWND window : TopLevelWindows()) {
        RECT placed{};
        RECT overlap{};
        GetWindowRect(window, &placed);
        if (IsWindowVisible(window) && IntersectRect(&overlap, &placed, &region))
            RedrawWindow(window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // One sleep after all the redraws, not one per window.
    Sleep(kDrawnOnXMs);
}
} // namespace

void SaveScreenshot(const std::string& name, RECT region) {
    char folder[MAX_PATH] = "";
    if (!GetEnvironmentVariableA("MONETRIX_SCREENSHOT_DIR", folder, sizeof folder))
        return;
    PaintWindowsIn(region);
    // Clamping before the width is taken keeps the crop on screen: left -10, right 200 gives 200
    // wide from x 0, not 210 from x -10.
    region.left = std::max(0L, region.left);
    region.top = std::max(0L, region.top);
    // Width, height and offset as WxH+X+Y, for example 200x150+0+40.
    const std::string crop = std::to_string(region.right - region.left) + "x" +
                             std::to_string(region.bottom - region.top) + "+" +
                             std::to_string(region.left) + "+" + std::to_string(region.top);
    // The crop and the path are passed as the script's $1 and $2, not pasted into its text.
    RunOnXDisplay(
        ShellScript("import -window root png:- | convert png:- -crop \"$1\" +repage -strip \"$2\"",
                    {crop, std::string(folder) + "/" + name + ".png"}));
}

RECT Union(RECT a, RECT b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

RECT AroundWindow(HWND window, int margin) {
    RECT rect{};
    GetWindowRect(window, &rect);
    InflateRect(&rect, margin, margin);
    return rect;
}
