#pragma once
// Real mouse clicks and key presses, made with xdotool on the X display, so
// that they take the whole way from the X server through Wine.

#include <windows.h>

#include <string>

enum class MouseButton { Left = 1, Right = 3 };

void MovePointerTo(POINT screenPoint);
void ClickAt(POINT screenPoint, MouseButton button);

// The centre of the window on the screen.
POINT CenterOf(HWND window);

// Presses the keys (xdotool key names, blank-separated) in the X window that
// has the focus: Wine gives it to the window that a click activated.
void PressKeys(const std::string& keys);
// Presses the keys in the window under the pointer, wherever the X focus is:
// for a popup menu opened at the pointer, which takes no focus by itself.
void PressKeysUnderPointer(const std::string& keys);
