#pragma once
// Wine's notification area without a desktop window: a top-level window
// titled "Wine System Tray", shown while it holds at least one icon, with the
// icons in a row of square cells in its client area.

#include <windows.h>

// Null when Wine has not made it yet.
HWND WineTrayWindow();
// The tray is up, so some icon is in it (the tests run one program at a time).
bool TrayShowsAnIcon();
// Our windows appear at (0, 0), over the tray: move it out of their way.
// Through Wine, not X, so that Wine knows where its icons are.
void MoveTrayTo(int x, int y);
// Screen position of the centre of the first icon.
POINT FirstTrayIconCenter();
