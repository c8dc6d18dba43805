#pragma once
// The running system's version, as GetVersion reports it: the major version
// in the low byte, the minor version in the next.

#include <windows.h>

using WindowsVersionFn = DWORD (*)();

// GetVersion, or the hook in its place.
DWORD WindowsVersion();

// Tests only: answers WindowsVersion with hook (not null) and returns the
// route it replaces, which restores the system's answer when set back.
WindowsVersionFn SetWindowsVersionHook(WindowsVersionFn hook);
