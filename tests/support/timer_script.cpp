#include "tests/support/timer_script.h"

namespace {
constexpr UINT tickMs = 1; // the system raises it to its minimum
} // namespace

TimerScript::TimerScript(std::vector<Step> steps)
    : ThreadTimer(tickMs), m_steps(std::move(steps)) {}

void TimerScript::OnTick() {
    if (m_inStep) // a step's nested loop fires the timer again
        return;
    if (Finished()) {
        Stop();
        return;
    }
    m_inStep = true;
    const std::size_t current = m_next++;
    m_steps[current]();
    m_inStep = false;
}
