#pragma once
// Another process's windows, seen and handled from outside as a test driver
// does: found by class, title or a control they hold; texts read and set
// through the messages the system carries across processes.

#include "tests/support/window_text.h"

#include <windows.h>

#include <string>
#include <vector>

inline constexpr char kAboutBoxTitle[] = "Acerca de Monetrix";

// Top-level windows of the process, visible or not.
std::vector<HWND> TopLevelWindows(DWORD processId);

// The converter dialog ("Monetrix ", hidden or not); null when there is none.
HWND FindConverter(DWORD processId);
// A visible message box: a dialog with the text static 0xFFFF that is none
// of the program's own dialogs (whose labels have that id too).
HWND FindMessageBox(DWORD processId);
// A visible dialog of the process with that title.
HWND FindDialogTitled(DWORD processId, const char* title);
// A visible dialog of the process holding a control with that id.
HWND FindDialogWithControl(DWORD processId, int controlId);
// A visible popup menu window of the process.
HWND FindPopupMenu(DWORD processId);

void SetText(HWND window, const std::string& text);
std::string ControlText(HWND dialog, int controlId);
void SetControlText(HWND dialog, int controlId, const std::string& text);
// The message box's text (its static 0xFFFF).
std::string MessageBoxText(HWND box);

// The window with the keyboard focus in the thread that owns window.
HWND FocusOfThreadOf(HWND window);

// Clicks the dialog's button and returns once its handler has run.
void ClickButton(HWND dialog, int buttonId);
// Clicks the dialog's button without waiting: for buttons that open a modal
// window, whose loop would hold a sent click until it closes.
void PostClick(HWND dialog, int buttonId);

// Sends a message and waits for its handling; false if it did not come back
// in time (the target is busy in a modal window it opened, or hung).
bool SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
