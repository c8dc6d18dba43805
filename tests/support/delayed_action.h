#pragma once
// Runs an action once, after a delay, from whatever message loop this thread
// is in then (a modal dialog's, a message box's, a menu's): a thread timer.
// With readyWhen, the action waits further until that holds, checked at every
// delay; after kGiveUpMs (waits.h) it runs anyway, so that a broken test
// fails instead of hanging. Destroying the object first cancels the action.
//
// A timer can fire before a modal loop has first been idle, that is before
// the loop has shown its dialog: wait for what the action needs.
//
//   DelayedAction pressEscape(50, [&] { PostKeyPress(GetFocus(), VK_ESCAPE); },
//                             [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });
//   EXPECT_EQ(IDCANCEL, dialog.DoModal());

#include "tests/support/thread_timer.h"

#include <functional>

class DelayedAction : private ThreadTimer {
public:
    DelayedAction(UINT delayMs, std::function<void()> action,
                  std::function<bool()> readyWhen = nullptr);

    bool HasRun() const { return m_hasRun; }

private:
    void OnTick() override;

    std::function<void()> m_action;
    std::function<bool()> m_readyWhen;
    DWORD m_start;
    bool m_hasRun = false;
};
