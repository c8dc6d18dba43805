#pragma once
// Runs a list of steps, one per thread-timer tick, from whatever message loop
// this thread is in: between two steps that loop gets control back, as it
// would between two clicks of a user. A step that runs a nested modal loop
// (a dialog, a message box, a menu) holds the next step back until it
// returns. Destroying the script cancels what has not run.
//
// With startWhen, the first step waits until that holds, checked at every
// tick; after kGiveUpMs (waits.h) the steps start anyway, so that a broken
// test fails instead of hanging.

#include "tests/support/thread_timer.h"

#include <functional>
#include <vector>

class TimerScript : private ThreadTimer {
public:
    using Step = std::function<void()>;

    explicit TimerScript(std::vector<Step> steps, std::function<bool()> startWhen = nullptr);

    bool Finished() const { return m_next == m_steps.size(); }

private:
    void OnTick() override;

    std::vector<Step> m_steps;
    std::function<bool()> m_startWhen;
    DWORD m_created;
    std::size_t m_next = 0;
    bool m_inStep = false;
};
