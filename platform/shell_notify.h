#pragma once
// The program's only route to the notification area's Shell_NotifyIconA, so
// that tests can record what the program asks of the shell.

#include <windows.h>
#include <shellapi.h>

using ShellNotifyIconFn = BOOL (*)(DWORD message, NOTIFYICONDATAA* record);

// Shell_NotifyIconA, or the hook in its place.
BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAA* record);

// Tests only: routes ShellNotifyIcon to hook (not null) and returns the
// route it replaces, which restores the shell when set back.
ShellNotifyIconFn SetShellNotifyIconHook(ShellNotifyIconFn hook);
