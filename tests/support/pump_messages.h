#pragma once
// Dispatches this thread's messages until condition holds; false when it
// still does not hold after timeoutMs. The timeout only keeps a broken test
// from hanging: never assert on how long something took.

#include <windows.h>

#include <functional>

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

// Dispatches what is queued now (paint, posted messages), then returns.
void PumpPendingMessages();
