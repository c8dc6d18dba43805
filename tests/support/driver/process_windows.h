#pragma once
// Another process's windows, found from outside as a test driver does: by
// class, title or a control they hold. Reading and handling them goes
// through the shared support (window_text.h, message_box.h), and the
// converter is found with converter_window.h.

#include "tests/support/converter_window.h"
#include "tests/support/message_box.h"
#include "tests/support/window_text.h"
#include "tests/support/windows_and_processes.h"

#include <windows.h>

inline constexpr char kAboutBoxTitle[] = "Acerca de Monetrix";

// A visible message box of the process (message_box.h).
HWND FindMessageBox(DWORD processId);
// A visible dialog of the process with that title.
HWND FindDialogTitled(DWORD processId, const char* title);
// A visible dialog of the process holding a control with that id.
HWND FindDialogWithControl(DWORD processId, int controlId);
// A visible popup menu window of the process.
HWND FindPopupMenu(DWORD processId);

// The window with the keyboard focus in the thread that owns window.
HWND FocusOfThreadOf(HWND window);
