/*
 * A thread timer polls this thread's windows for a message box that was not there when the
 * answerer was made. On the first one it stops, records caption, text, owner, visible buttons and
 * icon, then posts a click on the chosen button. With no box, it stops once kGiveUpMs have passed.
 */
#include "tests/support/message_box_answerer.h"

#include "tests/support/message_box.h"
#include "tests/support/windows_and_processes.h"
#include "tests/support/waits.h"
#include "tests/support/window_text.h"

namespace {
constexpr UINT pollMs = 10;

// A box may also hold hidden buttons and icons, which its style does not use.
std::vector<HWND> VisibleChildren(HWND box) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            children.push_back(child);
    return children;
}
} // namespace

MessageBoxAnswerer::MessageBoxAnswerer(int button)
    : ThreadTimer(pollMs), m_button(button), m_start(GetTickCount()) {
    // Windows present now are never taken for the box, so a box already open is skipped.
    for (HWND window : ThreadWindows())
        m_windowsBefore.insert(window);
}

HWND MessageBoxAnswerer::FindNewMessageBox() const {
    return FirstWindow(ThreadWindows(), [this](HWND window) {
        return !m_windowsBefore.count(window) && IsMessageBox(window);
    });
}

void MessageBoxAnswerer::OnTick() {
    HWND box = FindNewMessageBox();
    if (!box) {
        if (GetTickCount() - m_start > kGiveUpMs)
            Stop();
        return;
    }
    // Stopping first means no later tick can press the same box again.
    Stop();
    Answer(box);
}

void MessageBoxAnswerer::Answer(HWND box) {
    m_answered = true;
    m_caption = TextOf(box);
    m_text = MessageBoxText(box);
    m_owner = GetWindow(box, GW_OWNER);
    for (HWND child : VisibleChildren(box)) {
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        if (ClassOf(child) == "Button")
            m_buttons.push_back(GetDlgCtrlID(child));
        else if (ClassOf(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON)
            m_icon = HICON(SendMessageA(child, STM_GETICON, 0, 0));
    }
    // Posted, not sent, so the box's own modal loop handles the click after this tick returns.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED),
                 LPARAM(GetDlgItem(box, m_button)));
}
