// The yardstick of the start-up benchmarks: the barest program that does what
// Monetrix does at start, built the same way. It shows an empty 93 x 81 DLU
// dialog from a template and puts one icon into the notification area while
// the dialog initialises. It ends, taking the icon away, on the dialog's
// cancel (Escape, or the close command).
#include "baseline_tray.h"

#include <windows.h>
#include <shellapi.h>

namespace {
constexpr UINT trayCallbackMessage = WM_USER + 10;
NOTIFYICONDATAA trayIcon{};

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        trayIcon.cbSize = NOTIFYICONDATAA_V1_SIZE;
        trayIcon.hWnd = dialog;
        trayIcon.uID = 1;
        trayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        trayIcon.uCallbackMessage = trayCallbackMessage;
        trayIcon.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512)); // IDI_APPLICATION
        lstrcpyA(trayIcon.szTip, "Baseline");
        Shell_NotifyIconA(NIM_ADD, &trayIcon);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            Shell_NotifyIconA(NIM_DELETE, &trayIcon);
            EndDialog(dialog, LOWORD(wParam));
        }
        return TRUE;
    }
    return FALSE;
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_BASELINE), nullptr, DialogProc, 0);
    return 0;
}
