/*
 * Each tick waits on while readyWhen is set, false and kGiveUpMs has not passed since
 * construction; otherwise it stops the timer and runs the action once.
 */
#include "tests/support/delayed_action.h"

#include "tests/support/waits.h"

DelayedAction::DelayedAction(UINT delayMs, std::function<void()> action,
                             std::function<bool()> readyWhen)
    : ThreadTimer(delayMs), m_action(std::move(action)), m_readyWhen(std::move(readyWhen)),
      m_start(GetTickCount()) {}

void DelayedAction::OnTick() {
    if (m_readyWhen && !m_readyWhen() && GetTickCount() - m_start < kGiveUpMs)
        return; // the timer fires again
    Stop();
    m_hasRun = true;
    m_action();
}
