#pragma once
// Wine's notification area as other programs see it. Without a desktop
// window Wine shows tray icons in a small top-level window of explorer.exe
// (class "__winex11_standalone_tray", at the screen's top left), one child
// window per icon. On Windows there is no such window: no icons are seen.

#include <windows.h>

#include <vector>

// The visible icons, left to right; their rectangles are screen positions.
std::vector<HWND> WineTrayIcons();
