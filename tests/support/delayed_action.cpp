#include "tests/support/delayed_action.h"

namespace {
constexpr DWORD giveUpWaitingMs = 10000;
} // namespace

DelayedAction::DelayedAction(UINT delayMs, std::function<void()> action,
                             std::function<bool()> readyWhen)
    : ThreadTimer(delayMs), m_action(std::move(action)), m_readyWhen(std::move(readyWhen)),
      m_start(GetTickCount()) {}

void DelayedAction::OnTick() {
    if (m_readyWhen && !m_readyWhen() && GetTickCount() - m_start < giveUpWaitingMs)
        return; // the timer fires again
    Stop();
    m_hasRun = true;
    m_action();
}
