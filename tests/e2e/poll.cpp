/*
 * Loops checking the condition, sleeping until a message arrives or 10 ms pass, then pumping
 * messages.
 */
#include "tests/e2e/poll.h"

#include "tests/support/pump_messages.h"

namespace {
constexpr DWORD kPollMs = 10;
}

bool PollUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right when the tick count wraps.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        PumpPendingMessages();
    }
    return true;
}
