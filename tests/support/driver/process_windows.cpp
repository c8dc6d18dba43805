#include "tests/support/driver/process_windows.h"

#include "resource.h"

namespace {
constexpr UINT kSendTimeoutMs = 5000;
constexpr int kMessageBoxTextId = 0xFFFF;

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK AddIfOfProcess(HWND window, LPARAM searchParam) {
    auto* search = reinterpret_cast<Search*>(searchParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId)
        search->found.push_back(window);
    return TRUE;
}

template <typename Predicate> HWND FindTopLevel(DWORD processId, Predicate matches) {
    for (HWND window : TopLevelWindows(processId))
        if (matches(window))
            return window;
    return nullptr;
}

bool IsVisibleDialog(HWND window) {
    return IsWindowVisible(window) && ClassOf(window) == "#32770";
}
} // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
    Search search{processId, {}};
    EnumWindows(AddIfOfProcess, LPARAM(&search));
    return search.found;
}

HWND FindConverter(DWORD processId) {
    return FindTopLevel(processId, [](HWND window) {
        return ClassOf(window) == "#32770" && TextOf(window) == "Monetrix ";
    });
}

HWND FindMessageBox(DWORD processId) {
    return FindTopLevel(processId, [](HWND window) {
        return IsVisibleDialog(window) && GetDlgItem(window, kMessageBoxTextId) &&
               !GetDlgItem(window, IDC_RATE_SHOWN) && TextOf(window) != kAboutBoxTitle;
    });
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
    return FindTopLevel(processId, [](HWND window) {
        return IsWindowVisible(window) && ClassOf(window) == "#32768";
    });
}

void SetText(HWND window, const std::string& text) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_SETTEXT, 0, LPARAM(text.c_str()), SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &result);
}

std::string ControlText(HWND dialog, int controlId) {
    return TextOf(GetDlgItem(dialog, controlId));
}

void SetControlText(HWND dialog, int controlId, const std::string& text) {
    SetText(GetDlgItem(dialog, controlId), text);
}

std::string MessageBoxText(HWND box) {
    return ControlText(box, kMessageBoxTextId);
}

HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

void ClickButton(HWND dialog, int buttonId) {
    SendAndWait(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}

void PostClick(HWND dialog, int buttonId) {
    PostMessageA(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}

bool SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                               &result) != 0;
}
