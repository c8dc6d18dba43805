#pragma once
// The converter, the program's main window, as the tests find and use it,
// from their own process or from outside.

#include <windows.h>

#include <string>

inline constexpr char kConverterTitle[] = "Monetrix "; // with its trailing blank
// The same title as a pattern for the X tools (xdotool, xprop).
inline constexpr char kConverterTitlePattern[] = "^Monetrix $";

// The process's converter (hidden or not); null when there is none.
HWND FindConverter(DWORD processId);
// A converter of whichever process has one; null when none does.
HWND FindAnyConverter();

// Puts amount into the amount field, clicks the button, returns the field's
// text once the click has been handled.
std::string Convert(HWND converter, const std::string& amount, int buttonId);
