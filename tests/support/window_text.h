#pragma once
// What a window is and what it says, read and changed the same way from this
// process or from another one: through messages with a time limit, so that a
// busy or hung owner cannot hold the test.

#include <windows.h>

#include <string>

inline constexpr char kDialogClass[] = "#32770";

std::string ClassOf(HWND window);
bool IsDialog(HWND window);    // of the dialog class
bool IsPopupMenu(HWND window); // the menu class, "#32768"

// The whole text; "" from a window that is gone.
std::string TextOf(HWND window);
void SetText(HWND window, const std::string& text);
std::string ControlText(HWND dialog, int controlId);
void SetControlText(HWND dialog, int controlId, const std::string& text);

// Sends a message and waits for its handling; false if it did not come back
// in time (the target is busy in a modal window it opened, or hung) or the
// window is gone.
bool SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Clicks the dialog's button and returns once its handler has run.
void ClickButton(HWND dialog, int buttonId);
// Clicks the dialog's button without waiting: for buttons that open a modal
// window, whose loop would hold a sent click until it closes.
void PostClick(HWND dialog, int buttonId);
