#pragma once
// How a refused addition of the tray icon is tried again. At logon the shell
// may be too busy to take the icon, or time out, and then never announce
// itself with "TaskbarCreated"; so the icon is tried again for about a
// minute, and then no longer.

#include <windows.h>

struct TrayRetrySchedule {
    UINT intervalMs; // before the first try and between two tries
    UINT tries;      // at least one
};

// Six tries ten seconds apart, unless a test set another schedule.
TrayRetrySchedule CurrentTrayRetrySchedule();

// Tests only: puts schedule in force and returns the one it replaces, which
// restores the program's when set back.
TrayRetrySchedule SetTrayRetrySchedule(TrayRetrySchedule schedule);
