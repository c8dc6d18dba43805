#pragma once
// Answers the next message box that this thread shows: records its caption,
// text, icon and buttons, then presses the given button. It looks from a thread timer, so the
// box's own modal loop runs the check; it gives up after a few seconds. One
// answerer at a time: two would both press the same box.
//
//   MessageBoxAnswerer answerer;
//   AfxMessageBox("a");
//   EXPECT_EQ("a", answerer.Text());

#include "tests/support/thread_timer.h"

#include <set>
#include <string>
#include <vector>

class MessageBoxAnswerer : private ThreadTimer {
public:
    explicit MessageBoxAnswerer(int button = IDOK);

    bool Answered() const { return m_answered; }
    const std::string& Caption() const { return m_caption; }
    const std::string& Text() const { return m_text; } // the box's static 0xFFFF
    HWND Owner() const { return m_owner; }
    HICON Icon() const { return m_icon; } // null when the box shows none
    // The ids of the buttons it shows (IDOK, IDCANCEL...), in the box's order.
    const std::vector<int>& Buttons() const { return m_buttons; }

private:
    void OnTick() override;
    HWND FindNewMessageBox() const;
    void Answer(HWND box);

    int m_button;
    std::set<HWND> m_windowsBefore;
    DWORD m_start;
    bool m_answered = false;
    HWND m_owner = nullptr;
    std::string m_caption;
    std::string m_text;
    HICON m_icon = nullptr;
    std::vector<int> m_buttons;
};
