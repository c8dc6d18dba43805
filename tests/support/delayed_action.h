#pragma once
// Runs an action once, after a delay, from whatever message loop this thread
// is in then (a modal dialog's, a message box's, a menu's): a thread timer.
// Destroying the object first cancels the action.
//
//   DelayedAction pressEscape(50, [&] { PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0); });
//   EXPECT_EQ(IDCANCEL, dialog.DoModal());

#include <windows.h>

#include <functional>

class DelayedAction {
public:
    DelayedAction(UINT delayMs, std::function<void()> action);
    ~DelayedAction();
    DelayedAction(const DelayedAction&) = delete;
    DelayedAction& operator=(const DelayedAction&) = delete;

    bool HasRun() const { return m_hasRun; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);

    UINT_PTR m_timer;
    std::function<void()> m_action;
    bool m_hasRun = false;
};
