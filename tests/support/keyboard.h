#pragma once
// Keystrokes posted to a window as the keyboard would deliver them; the
// receiving message loop translates and dispatches them. Post to the control
// that has the focus.

#include <windows.h>

// WM_KEYDOWN then WM_KEYUP; translation adds the WM_CHAR.
void PostKeyPress(HWND window, UINT virtualKey);

// One WM_CHAR per byte (Windows-1252).
void PostCharacters(HWND window, const char* text);
