#pragma once
// The application's main window, at which the tray's clicks and commands aim.

#include <windows.h>

// Taken afresh each time: the main window may change while the icon lives.
// Null when there is none.
HWND MainWindow();

// Sends WM_SYSCOMMAND: SC_RESTORE shows the window, SC_CLOSE ends it.
void SendSystemCommand(HWND target, UINT command);
