#pragma once
// What a window is and what it says, read the same way from this process or
// from another one.

#include <windows.h>

#include <string>

std::string ClassOf(HWND window);
// Through WM_GETTEXT with a time limit: a busy or hung owner gives
// "<no answer>" instead of holding the test.
std::string TextOf(HWND window);
