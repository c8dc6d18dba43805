/*
 * A visible popup that stands in as the application's main window while it exists. It records
 * commands sent to it and reads each popup menu shown for it. Keys queued in m_menuKeys are posted
 * when the menu loop first goes idle.
 */
#include "tests/tray/recording_main_window.h"

RecordingMainWindow::RecordingMainWindow(CWinApp& app) : m_app(app) {
    // Away from the corner where Wine puts its tray window.
    CreateEx(0, AfxRegisterWndClass(0), "Recording main window", WS_POPUP | WS_VISIBLE | WS_BORDER,
             400, 300, 120, 80, nullptr, nullptr);
    m_app.m_pMainWnd = this;
}

RecordingMainWindow::~RecordingMainWindow() {
    m_app.m_pMainWnd = nullptr;
}

LRESULT RecordingMainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        m_systemCommands.push_back(wParam);
        // Returning 0 instead of passing the message on keeps a recorded system command, such as
        // SC_CLOSE, from acting on the window.
        return 0;
    case WM_COMMAND:
        m_commands.push_back(wParam);
        return 0;
    case WM_INITMENUPOPUP:
        ReadMenu(HMENU(wParam));
        break;
    case WM_ENTERIDLE:
        if (wParam == MSGF_MENU)
            DriveMenu(HWND(lParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void RecordingMainWindow::ReadMenu(HMENU menu) {
    m_menu = {};
    m_menu.shown = true;
    m_menu.popup = menu;
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE;
    GetMenuItemInfoA(menu, 0, TRUE, &item);
    m_menu.firstItemDefault = (item.fState & MFS_DEFAULT) != 0;
    // GetMenuDefaultItem gives -1 when the menu has no default item.
    m_menu.defaultPosition = GetMenuDefaultItem(menu, TRUE, 0);
}

void RecordingMainWindow::DriveMenu(HWND menuWindow) {
    if (m_menuKeys.empty())
        return;
    RECT rect;
    GetWindowRect(menuWindow, &rect);
    m_menu.topLeft = {rect.left, rect.top};
    for (WPARAM key : m_menuKeys)
        PostMessageA(m_hWnd, WM_KEYDOWN, key, 0);
    // Cleared so that later idle messages from the same menu loop post nothing more.
    m_menuKeys.clear();
}
