#include "tests/support/timer_script.h"

#include "tests/support/waits.h"

namespace {
constexpr UINT tickMs = 1; // the system raises it to its minimum
} // namespace

TimerScript::TimerScript(std::vector<Step> steps, std::function<bool()> startWhen)
    : ThreadTimer(tickMs), m_steps(std::move(steps)), m_startWhen(std::move(startWhen)),
      m_created(GetTickCount()) {}

void TimerScript::OnTick() {
    if (m_inStep) // a step's nested loop fires the timer again
        return;
    if (Finished()) {
        Stop();
        return;
    }
    if (m_next == 0 && m_startWhen && !m_startWhen() && GetTickCount() - m_created < kGiveUpMs)
        return;
    m_inStep = true;
    const std::size_t current = m_next++;
    m_steps[current]();
    m_inStep = false;
}
