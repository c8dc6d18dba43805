/*
 * Routes version queries through a swappable pointer, GetVersion by default; setting it returns
 * the old route for restoring.
 */
#include "tray/windows_version.h"

namespace {
DWORD AskSystem() {
    return GetVersion();
}

WindowsVersionFn route = AskSystem;
} // namespace

DWORD WindowsVersion() {
    return route();
}

WindowsVersionFn SetWindowsVersionHook(WindowsVersionFn hook) {
    WindowsVersionFn replaced = route;
    route = hook;
    return replaced;
}
