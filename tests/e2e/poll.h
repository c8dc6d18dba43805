#pragma once
// Waits for another process to bring something about: checks the condition
// every few milliseconds, dispatching this thread's messages in between.
// False when it still does not hold after timeoutMs, which only keeps a
// broken test from hanging.

#include <windows.h>

#include <functional>

bool PollUntil(const std::function<bool()>& condition, DWORD timeoutMs);
