// What a mouse event over the tray icon does: the right-click menu and the
// left-press restore, both aimed at the application's main window.
#include "tray/system_tray.h"

#include "platform/app.h"
#include "resource.h"
#include "tray/main_window.h"

namespace {

constexpr UINT kMenuFlags = TPM_RETURNCMD | TPM_RIGHTBUTTON;
constexpr int kPopupPosition = 0;
constexpr char kAboutText[] = "Monetrix 1.0\nConversor de euros y pesetas\n\xA9 VELTRANO";

void RunMenuCommand(UINT command, HWND target) {
    switch (command) {
    case IDM_TRAY_OPEN:
        SendSystemCommand(target, SC_RESTORE);
        break;
    case IDM_TRAY_CLOSE:
        SendSystemCommand(target, SC_CLOSE);
        break;
    case IDM_TRAY_ABOUT:
        AfxMessageBox(kAboutText, MB_ICONINFORMATION);
        break;
    }
}

} // namespace

LRESULT CSystemTray::OnIconNotify(WPARAM wParam, LPARAM lParam) {
    if (wParam != m_notifyData.uID)
        return 0;
    const HWND target = MainWindow();
    switch (LOWORD(lParam)) {
    case WM_RBUTTONUP:
        return ShowMenu(target);
    case WM_LBUTTONDOWN:
        SetForegroundWindow(target);
        SendSystemCommand(target, SC_RESTORE);
        return 1;
    default:
        return 1;
    }
}

LRESULT CSystemTray::ShowMenu(HWND target) {
    const LPCSTR menuName = MAKEINTRESOURCEA(LOWORD(m_notifyData.uID));
    CMenu menu; // loaded afresh, destroyed on every way out
    if (!menu.Attach(LoadMenuA(AfxFindResourceHandle(menuName, RT_MENU), menuName)))
        return 0;
    CMenu* popup = menu.GetSubMenu(kPopupPosition);
    if (!popup)
        return 0;
    SetMenuDefaultItem(popup->GetSafeHmenu(), m_nDefaultItem, m_bDefaultByPos);

    POINT cursor;
    GetCursorPos(&cursor);
    // Unless its owner is the foreground window, the menu stays open when the
    // user clicks elsewhere.
    SetForegroundWindow(target);
    const UINT command = UINT(
        TrackPopupMenu(popup->GetSafeHmenu(), kMenuFlags, cursor.x, cursor.y, 0, target, nullptr));
    RunMenuCommand(command, target);
    return 1;
}
