/*
 * Drives the mouse and keyboard with xdotool on the X display. Keys go 30 ms apart, either to the
 * current focus or after focusing, and waiting for, a window matched by title.
 */
#include "tests/e2e/x_input.h"

#include "tests/e2e/x_display.h"

void ClickAt(POINT screenPoint, MouseButton button) {
    RunOnXDisplay("xdotool mousemove " + std::to_string(screenPoint.x) + " " +
                  std::to_string(screenPoint.y) + " click " +
                  std::to_string(static_cast<int>(button)));
}

void PressKeysIn(const std::string& titlePattern, const std::string& keys) {
    RunOnXDisplay("xdotool search --onlyvisible --name '" + titlePattern +
                  "' windowfocus --sync key --delay 30 " + keys);
}

void PressKeys(const std::string& keys) {
    RunOnXDisplay("xdotool key --delay 30 " + keys);
}
