#include "tests/support/window_text.h"

#include "tests/support/waits.h"

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsDialog(HWND window) {
    return ClassOf(window) == kDialogClass;
}

bool IsPopupMenu(HWND window) {
    return ClassOf(window) == "#32768";
}

std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length))
        return "<no answer>";
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), LPARAM(text.data()), SMTO_ABORTIFHUNG,
                             kAnswerMs, &copied))
        return "<no answer>";
    text.resize(copied);
    return text;
}

void SetText(HWND window, const std::string& text) {
    SendAndWait(window, WM_SETTEXT, 0, LPARAM(text.c_str()));
}

std::string ControlText(HWND dialog, int controlId) {
    return TextOf(GetDlgItem(dialog, controlId));
}

void SetControlText(HWND dialog, int controlId, const std::string& text) {
    SetText(GetDlgItem(dialog, controlId), text);
}

bool SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs,
                               &result) != 0;
}

void ClickButton(HWND dialog, int buttonId) {
    SendAndWait(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}

void PostClick(HWND dialog, int buttonId) {
    PostMessageA(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}
