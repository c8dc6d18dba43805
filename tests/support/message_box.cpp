/*
 * Tells a message box by its controls: a visible dialog with exactly one non-icon child of id
 * 0xFFFF, whose text is the box's text.
 */
#include "tests/support/message_box.h"

#include "tests/support/window_text.h"

namespace {
constexpr int kTextId = 0xFFFF;

int TextStaticsWithTheTextId(HWND dialog) {
    int count = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        // The box's icon static can share the id, so it is left out.
        if (GetDlgCtrlID(child) == kTextId && (style & SS_TYPEMASK) != SS_ICON)
            ++count;
    }
    return count;
}
} // namespace

bool IsMessageBox(HWND window) {
    return IsWindowVisible(window) && IsDialog(window) && TextStaticsWithTheTextId(window) == 1;
}

std::string MessageBoxText(HWND box) {
    return ControlText(box, kTextId);
}
