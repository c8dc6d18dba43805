/*
 * Saves a cropped PNG of the X root window only when MONETRIX_SCREENSHOT_DIR is set. The region is
 * built from screen rectangles: AroundWindow pads one window's rectangle and Union joins two.
 */
#include "tests/e2e/screenshot.h"

#include "tests/e2e/x_display.h"

#include <algorithm>

void SaveScreenshot(const std::string& name, RECT region) {
    char folder[MAX_PATH] = "";
    if (!GetEnvironmentVariableA("MONETRIX_SCREENSHOT_DIR", folder, sizeof folder))
        return;
    // Clamps only the origin, so a margin past the screen edge gives no negative offset. For
    // example, left -6 and right 100 give width 100 at +0.
    region.left = std::max(0L, region.left);
    region.top = std::max(0L, region.top);
    const std::string crop = std::to_string(region.right - region.left) + "x" +
                             std::to_string(region.bottom - region.top) + "+" +
                             std::to_string(region.left) + "+" + std::to_string(region.top);
    RunOnXDisplay("import -window root png:- | convert png:- -crop " + crop + " +repage -strip '" +
                  folder + "/" + name + ".png'");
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
