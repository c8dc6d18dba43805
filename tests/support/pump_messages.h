#pragma once
// Dispatches this thread's messages until condition holds; false when it
// still does not hold after timeoutMs. The condition is checked whenever a
// message came and at least every pollMs, so it may wait for another process
// as well as for this thread's windows. The timeout only keeps a broken test
// from hanging: never assert on how long something took.

#include "tests/support/waits.h"

#include <windows.h>

#include <functional>

// Another process announces nothing to this thread's queue: how often a
// wait looks.
inline constexpr DWORD kPollMs = 10;

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = kGiveUpMs,
                       DWORD pollMs = kPollMs);

// Dispatches what is queued now (paint, posted messages), then returns.
void PumpPendingMessages();
