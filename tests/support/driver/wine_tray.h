#pragma once
// Where Wine shows tray icons. On a bare display it makes a top-level window
// titled "Wine System Tray", shown while it holds at least one icon, with the
// icons in a row of square cells in its client area. On a desktop with a
// notification area of its own, each icon is a small window docked there.

#include <windows.h>

// Null when Wine has not made it yet.
HWND WineTrayWindow();
// The first icon docked in the desktop's notification area; null when none.
HWND DockedTrayIcon();
// Wine would route a click on the docked icon to it: the icon is where X
// shows it. Once the icon docks, Wine learns where the tray's windows went
// one after another, and until then has the icon elsewhere (alone at the top
// left, or off by some window's offset) and sends clicks to the tray itself.
bool DockedIconTakesClicks();
// Some tray holds an icon (the tests run one program at a time).
bool TrayShowsAnIcon();
// The icons in either tray: Wine makes a small window for each.
int TrayIconCount();
// Our windows appear at (0, 0), over Wine's own tray: move it out of their
// way. Through Wine, not X, so that Wine knows where its icons are. A docked
// icon stays where the desktop put it.
void MoveTrayTo(int x, int y);
// Screen position of the centre of the first icon.
POINT FirstTrayIconCenter();
