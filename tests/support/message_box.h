#pragma once
// Telling a message box from the program's own dialogs, in this process or
// another one.

#include <windows.h>

#include <string>

// A visible message box: a dialog whose text is its one text static of id
// 0xFFFF. A dialog from a template labels with that id too, but has several
// labels or none.
bool IsMessageBox(HWND window);
// The message box's text.
std::string MessageBoxText(HWND box);
