/*
 * Dispatches this thread's queued messages, also while waiting for a condition, so windows stay
 * responsive during a test's waits.
 */
#include "tests/support/pump_messages.h"

#include <algorithm>

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs, DWORD pollMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right across GetTickCount wrapping.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        // Wakes on any input or after the poll interval, never past the deadline.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(pollMs, timeoutMs - elapsed),
                                  QS_ALLINPUT);
        PumpPendingMessages();
    }
    return true;
}
