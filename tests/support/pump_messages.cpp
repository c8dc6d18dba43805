#include "tests/support/pump_messages.h"

#include <algorithm>

namespace {
// Another process announces nothing to this thread's queue.
constexpr DWORD pollMs = 10;
} // namespace

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(pollMs, timeoutMs - elapsed),
                                  QS_ALLINPUT);
        PumpPendingMessages();
    }
    return true;
}
