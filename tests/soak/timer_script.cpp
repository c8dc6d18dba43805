/*
 * A map from timer id to script lets the static OnTimer callback find the script behind each
 * thread-timer tick. Each tick runs one step, and once all steps have run, the map entry and the
 * timer are removed together.
 */
#include "tests/soak/timer_script.h"

#include <map>

namespace {
constexpr UINT tickMs = 1; // the system raises it to its minimum

std::map<UINT_PTR, TimerScript*> running;
} // namespace

TimerScript::TimerScript(std::vector<Step> steps)
    : m_steps(std::move(steps)), m_timer(SetTimer(nullptr, 0, tickMs, OnTimer)) {
    running[m_timer] = this;
}

TimerScript::~TimerScript() {
    if (running.erase(m_timer))
        KillTimer(nullptr, m_timer);
}

void CALLBACK TimerScript::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    auto found = running.find(timer);
    // A tick from a timer whose script is gone kills that timer.
    if (found == running.end()) {
        KillTimer(nullptr, timer);
        return;
    }
    found->second->RunNextStep();
}

void TimerScript::RunNextStep() {
    if (m_inStep) // a step's nested loop fires the timer again
        return;
    if (Finished()) {
        running.erase(m_timer);
        KillTimer(nullptr, m_timer);
        return;
    }
    m_inStep = true;
    const std::size_t current = m_next++;
    m_steps[current]();
    m_inStep = false;
}
