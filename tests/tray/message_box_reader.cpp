/*
 * Hooks the thread's window procedures after they return, so at a message box's WM_INITDIALOG its
 * text and icon are already set. The reader copies them and posts IDOK, which the box's own modal
 * loop then handles, closing it. Only one reader is active: a later one replaces the pointer the
 * hook reads.
 */
#include "tests/tray/message_box_reader.h"

namespace {
constexpr int kMessageBoxTextId = 0xFFFF;

MessageBoxReader* active = nullptr;

bool IsMessageBox(HWND window) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    // A dialog-class window counts as a message box only when it has a child with the text id.
    return lstrcmpA(className, "#32770") == 0 && GetDlgItem(window, kMessageBoxTextId);
}

BOOL CALLBACK FindIcon(HWND child, LPARAM found) {
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
        return TRUE;
    *reinterpret_cast<HICON*>(found) = HICON(SendMessageA(child, STM_GETICON, 0, 0));
    // Returning FALSE stops the walk at the first icon static.
    return FALSE;
}
} // namespace

MessageBoxReader::MessageBoxReader()
    : m_hook(SetWindowsHookExA(WH_CALLWNDPROCRET, AfterWindowProc, nullptr, GetCurrentThreadId())) {
    active = this;
}

MessageBoxReader::~MessageBoxReader() {
    UnhookWindowsHookEx(m_hook);
    active = nullptr;
}

LRESULT CALLBACK MessageBoxReader::AfterWindowProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && active && !active->m_shown && call->message == WM_INITDIALOG &&
        IsMessageBox(call->hwnd))
        active->Read(call->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageBoxReader::Read(HWND box) {
    m_shown = true;
    char text[512] = "";
    GetDlgItemTextA(box, kMessageBoxTextId, text, sizeof text);
    m_text = text;
    EnumChildWindows(box, FindIcon, LPARAM(&m_icon));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}
