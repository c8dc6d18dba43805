#pragma once
// Dispatches this thread's messages until condition holds; false when it
// still does not hold after timeoutMs. The condition is checked whenever a
// message came and at least every few milliseconds, so it may wait for
// another process as well as for this thread's windows. The timeout only
// keeps a broken test from hanging: never assert on how long something took.

#include "tests/support/waits.h"

#include <windows.h>

#include <functional>

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = kGiveUpMs);

// Dispatches what is queued now (paint, posted messages), then returns.
void PumpPendingMessages();
