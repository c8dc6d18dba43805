/*
 * Finds the current thread's main window, null when either is missing, and sends it WM_SYSCOMMAND
 * requests.
 */
#include "tray/main_window.h"

#include "platform/app.h"

HWND MainWindow() {
    CWinThread* thread = AfxGetThread();
    CWnd* mainWindow = thread ? thread->GetMainWnd() : nullptr;
    return mainWindow ? mainWindow->GetSafeHwnd() : nullptr;
}

void SendSystemCommand(HWND target, UINT command) {
    SendMessageA(target, WM_SYSCOMMAND, command, 0);
}
