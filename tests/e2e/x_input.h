#pragma once
// Real mouse clicks and key presses, made with xdotool on the X display, so
// that they take the whole way from the X server through Wine.

#include <windows.h>

#include <string>

enum class MouseButton { Left = 1, Right = 3 };

void ClickAt(POINT screenPoint, MouseButton button);

// Gives the X focus to the visible X window whose title matches the pattern
// (an xdotool regular expression), then presses the keys (xdotool key names,
// blank-separated). Without a window manager the keyboard goes nowhere until
// a window is given the focus.
void PressKeysIn(const std::string& titlePattern, const std::string& keys);
// Presses the keys for whatever holds the keyboard now (an open menu).
void PressKeys(const std::string& keys);
