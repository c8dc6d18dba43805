#include "tests/support/delayed_action.h"

#include <map>

namespace {
std::map<UINT_PTR, DelayedAction*> pending;
} // namespace

DelayedAction::DelayedAction(UINT delayMs, std::function<void()> action)
    : m_timer(SetTimer(nullptr, 0, delayMs, OnTimer)), m_action(std::move(action)) {
    pending[m_timer] = this;
}

DelayedAction::~DelayedAction() {
    if (pending.erase(m_timer))
        KillTimer(nullptr, m_timer);
}

void CALLBACK DelayedAction::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    auto found = pending.find(timer);
    if (found == pending.end())
        return;
    DelayedAction* delayed = found->second;
    pending.erase(found);
    delayed->m_hasRun = true;
    delayed->m_action();
}
