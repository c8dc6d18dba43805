#pragma once
// How long the tests wait for what should come at once. Only a broken
// program or test waits this long: never a measure of speed.

#include <windows.h>

// For anything awaited: a window, a process's end, an icon, a file.
inline constexpr DWORD kGiveUpMs = 10000;

// For the answer to a message sent to another thread or process: a busy or
// hung one gives none.
inline constexpr UINT kAnswerMs = 5000;
