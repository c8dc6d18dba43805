#pragma once
// A dialog created from the executable's template as the dialog manager
// builds it, hidden, destroyed at scope exit.

#include "tests/support/window_text.h"

#include <windows.h>

#include <string>
#include <vector>

class LiveDialog {
public:
    explicit LiveDialog(int id)
        : hwnd_(CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr,
                                   IgnoreMessages, 0)) {}
    ~LiveDialog() {
        if (hwnd_)
            DestroyWindow(hwnd_);
    }
    LiveDialog(const LiveDialog&) = delete;
    LiveDialog& operator=(const LiveDialog&) = delete;

    HWND hwnd() const { return hwnd_; }

    std::vector<HWND> Controls() const {
        std::vector<HWND> controls;
        for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            controls.push_back(child);
        return controls;
    }

    // x, y, width and height in dialog units, converted as the dialog
    // manager converts a control's position and size.
    RECT ToPixels(RECT units) const {
        MapDialogRect(hwnd_, &units);
        return units;
    }

private:
    static INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

    HWND hwnd_;
};
