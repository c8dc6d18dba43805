/*
 * Notification-area requests go through one function pointer that starts at Shell_NotifyIconA;
 * setting a hook returns the previous route so a test can restore it.
 */
#include "platform/shell_notify.h"

namespace {
BOOL CallShell(DWORD message, NOTIFYICONDATAA* record) {
    return Shell_NotifyIconA(message, record);
}

ShellNotifyIconFn route = CallShell;
} // namespace

BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAA* record) {
    return route(message, record);
}

ShellNotifyIconFn SetShellNotifyIconHook(ShellNotifyIconFn hook) {
    ShellNotifyIconFn replaced = route;
    route = hook;
    return replaced;
}
