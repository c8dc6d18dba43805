#pragma once
// How long the tests wait for what should come at once. Only a broken
// program or test waits this long: never a measure of speed.

#include <windows.h>

// For anything awaited: a window, a process's end, an icon, a file.
inline constexpr DWORD kGiveUpMs = 10000;

// For a command on the X display, which may run several programs in turn
// (a screenshot).
inline constexpr DWORD kXCommandGiveUpMs = 2 * kGiveUpMs;

// For the setup or the uninstaller to end: each unpacks, writes and starts
// programs of its own. Generous: a silent install takes well under a second.
inline constexpr DWORD kInstallerGiveUpMs = 60000;

// For the answer to a message sent to another thread or process: a busy or
// hung one gives none.
inline constexpr UINT kAnswerMs = 5000;
