/*
 * Windowless thread timers are known only by their id, so a map from id to object routes the
 * static callback to its instance. An id no longer mapped gets killed.
 */
#include "tests/support/thread_timer.h"

#include <map>

namespace {
std::map<UINT_PTR, ThreadTimer*> running;
} // namespace

ThreadTimer::ThreadTimer(UINT periodMs) : m_timer(SetTimer(nullptr, 0, periodMs, OnTimer)) {
    running[m_timer] = this;
}

ThreadTimer::~ThreadTimer() {
    Stop();
}

void ThreadTimer::Stop() {
    if (running.erase(m_timer))
        KillTimer(nullptr, m_timer);
}

void CALLBACK ThreadTimer::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    auto found = running.find(timer);
    if (found == running.end()) {
        KillTimer(nullptr, timer);
        return;
    }
    found->second->OnTick();
}
