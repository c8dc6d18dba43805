#pragma once
// What runs on the machine, as lists: top-level windows, visible or not, in
// the order the system keeps them (topmost first), the windows inside one,
// and the running processes. Each list is taken in one walk; the finders
// below are the only places that walk them.

#include <windows.h>

#include <vector>

// This thread's: the windows of the modal loops it runs.
std::vector<HWND> ThreadWindows();
// Every process's.
std::vector<HWND> TopLevelWindows();
// Another process's (or this one's), from outside.
std::vector<HWND> TopLevelWindows(DWORD processId);
// Every window inside parent, however deep.
std::vector<HWND> DescendantWindows(HWND parent);

// The first of windows that matches; null when none does.
template <typename Predicate>
HWND FirstWindow(const std::vector<HWND>& windows, Predicate matches) {
    for (HWND window : windows)
        if (matches(window))
            return window;
    return nullptr;
}

// The ids of the running processes with that executable file name.
std::vector<DWORD> ProcessesNamed(const char* fileName);
// The ids of the running processes that processId started.
std::vector<DWORD> ChildrenOf(DWORD processId);
