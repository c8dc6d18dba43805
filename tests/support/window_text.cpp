/*
 * Reads and changes windows only through SendMessageTimeoutA, which gives up after kAnswerMs, or
 * at once on a hung owner, so each call returns within that bound. A missed answer counts as a
 * test failure only while the window still exists.
 */
#include "tests/support/window_text.h"

#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <ios>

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

namespace {
// A window that is gone, or was never there, answers nothing and says so
// through the caller's own check; a live one that does not answer fails.
bool Answered(BOOL sent, HWND window, UINT message) {
    if (!sent && IsWindow(window))
        ADD_FAILURE() << "window " << window << " did not answer message 0x" << std::hex << message
                      << std::dec << " within " << kAnswerMs << " ms";
    return sent != FALSE;
}

LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& answered) {
    DWORD_PTR result = 0;
    answered = Answered(
        SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result),
        window, message);
    return LRESULT(result);
}
} // namespace

std::string TextOf(HWND window) {
    bool answered = false;
    const LRESULT length = SendWithin(window, WM_GETTEXTLENGTH, 0, 0, answered);
    if (!answered)
        return "";
    // One more char for the terminator WM_GETTEXT writes: "12" has length 2, gets a 3-char buffer,
    // copies 2 and is resized to 2. Text that grew between the two messages is cut to the first
    // length.
    std::string text(size_t(length) + 1, '\0');
    const LRESULT copied =
        SendWithin(window, WM_GETTEXT, text.size(), LPARAM(text.data()), answered);
    text.resize(answered ? size_t(copied) : 0);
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
    bool answered = false;
    SendWithin(window, message, wParam, lParam, answered);
    return answered;
}

void ClickButton(HWND dialog, int buttonId) {
    // The click is sent, so this returns once the handler has run. If the handler opens a modal
    // window that is still up after kAnswerMs, it returns with a test failure instead.
    SendAndWait(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}

void PostClick(HWND dialog, int buttonId) {
    PostMessageA(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}
