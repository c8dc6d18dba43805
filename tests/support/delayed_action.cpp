#include "tests/support/delayed_action.h"

#include <map>

namespace {
constexpr DWORD giveUpWaitingMs = 10000;

std::map<UINT_PTR, DelayedAction*> pending;
} // namespace

DelayedAction::DelayedAction(UINT delayMs, std::function<void()> action,
                             std::function<bool()> readyWhen)
    : m_timer(SetTimer(nullptr, 0, delayMs, OnTimer)), m_action(std::move(action)),
      m_readyWhen(std::move(readyWhen)), m_start(GetTickCount()) {
    pending[m_timer] = this;
}

DelayedAction::~DelayedAction() {
    if (pending.erase(m_timer))
        KillTimer(nullptr, m_timer);
}

void CALLBACK DelayedAction::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    auto found = pending.find(timer);
    if (found == pending.end()) {
        KillTimer(nullptr, timer);
        return;
    }
    DelayedAction* delayed = found->second;
    if (delayed->m_readyWhen && !delayed->m_readyWhen() &&
        GetTickCount() - delayed->m_start < giveUpWaitingMs)
        return; // the timer fires again
    KillTimer(nullptr, timer);
    pending.erase(found);
    delayed->m_hasRun = true;
    delayed->m_action();
}
