#include "tests/support/driver/process_windows.h"

#include "tests/support/converter_window.h"

namespace {
template <typename Predicate> HWND FindTopLevel(DWORD processId, Predicate matches) {
    for (HWND window : TopLevelWindows(processId))
        if (matches(window))
            return window;
    return nullptr;
}

bool IsVisibleDialog(HWND window) {
    return IsWindowVisible(window) && IsDialog(window);
}
} // namespace

HWND FindConverter(DWORD processId) {
    return FindTopLevel(processId, [](HWND window) {
        return IsDialog(window) && TextOf(window) == kConverterTitle;
    });
}

HWND FindMessageBox(DWORD processId) {
    return FindTopLevel(processId, IsMessageBox);
}

HWND FindDialogTitled(DWORD processId, const char* title) {
    return FindTopLevel(processId, [title](HWND window) {
        return IsVisibleDialog(window) && TextOf(window) == title;
    });
}

HWND FindDialogWithControl(DWORD processId, int controlId) {
    return FindTopLevel(processId, [controlId](HWND window) {
        return IsVisibleDialog(window) && GetDlgItem(window, controlId);
    });
}

HWND FindPopupMenu(DWORD processId) {
    return FindTopLevel(processId,
                        [](HWND window) { return IsWindowVisible(window) && IsPopupMenu(window); });
}

HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}
