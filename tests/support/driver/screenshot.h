#pragma once
// Pictures of the program for people, taken only when the environment names
// a folder for them (MONETRIX_SCREENSHOT_DIR, a Linux path): ordinary test
// runs take none.

#include <windows.h>

#include <string>

// Saves the region of the screen as <folder>/<name>.png.
void SaveScreenshot(const std::string& name, RECT region);
// The smallest rectangle holding both.
RECT Union(RECT a, RECT b);
// The window's rectangle on the screen, grown by margin on every side.
RECT AroundWindow(HWND window, int margin = 0);
