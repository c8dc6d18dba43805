#pragma once
// Listing top-level windows, visible or not, in the order the system keeps
// them (topmost first).

#include <windows.h>

#include <vector>

// This thread's: the windows of the modal loops it runs.
std::vector<HWND> ThreadWindows();

// Another process's (or this one's), from outside.
std::vector<HWND> TopLevelWindows(DWORD processId);
