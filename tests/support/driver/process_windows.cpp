/*
 * Each finder walks the process's top-level windows and returns the first that its test accepts,
 * or null when none does.
 */
#include "tests/support/driver/process_windows.h"

namespace {
bool IsVisibleDialog(HWND window) {
    return IsWindowVisible(window) && IsDialog(window);
}
} // namespace

HWND FindMessageBox(DWORD processId) {
    return FirstWindow(TopLevelWindows(processId), IsMessageBox);
}

HWND FindDialogTitled(DWORD processId, const char* title) {
    return FirstWindow(TopLevelWindows(processId), [title](HWND window) {
        return IsVisibleDialog(window) && TextOf(window) == title;
    });
}

HWND FindDialogWithControl(DWORD processId, int controlId) {
    return FirstWindow(TopLevelWindows(processId), [controlId](HWND window) {
        // The child's handle counts as true when the dialog holds a control with that id.
        return IsVisibleDialog(window) && GetDlgItem(window, controlId);
    });
}

HWND FindPopupMenu(DWORD processId) {
    return FirstWindow(TopLevelWindows(processId),
                       [](HWND window) { return IsWindowVisible(window) && IsPopupMenu(window); });
}

HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Focus is kept per GUI thread, so it is asked of the thread that created window; null when
    // that query fails.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}
