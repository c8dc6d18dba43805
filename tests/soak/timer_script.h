#pragma once
// Runs a list of steps, one per thread-timer tick, from whatever message loop
// this thread is in: between two steps that loop gets control back, as it
// would between two clicks of a user. A step that runs a nested modal loop
// (a dialog, a message box, a menu) holds the next step back until it
// returns. Destroying the script cancels what has not run.

#include <windows.h>

#include <functional>
#include <vector>

class TimerScript {
public:
    using Step = std::function<void()>;

    explicit TimerScript(std::vector<Step> steps);
    ~TimerScript();
    TimerScript(const TimerScript&) = delete;
    TimerScript& operator=(const TimerScript&) = delete;

    bool Finished() const { return m_next == m_steps.size(); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void RunNextStep();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_inStep = false;
    UINT_PTR m_timer;
};
