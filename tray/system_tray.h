#pragma once
// CSystemTray: one icon in the taskbar's notification area, with a small
// hidden window of its own, and the reaction to mouse events over the icon.
//
// Every request to the shell passes the one notify record that the object
// holds for the icon's whole life. The record type is the headers' current,
// larger one, but its size field says 88: the first version, six 32-bit
// fields and a 64-byte tip, which every shell reads the same way. So only the
// first 64 bytes of the tip field are ever filled.

#include "platform/wnd.h"

#include <shellapi.h>

class CSystemTray : public CWnd {
    DECLARE_DYNAMIC(CSystemTray)

public:
    CSystemTray() = default;
    // Takes the icon out of the notification area, then destroys the window.
    ~CSystemTray() override;

    // On a system of major version 4 or later: creates the hidden window (a
    // 10 x 10 WS_POPUP without parent) and adds the icon, whose callback
    // messages go to pParent's window when it has one, else to the hidden
    // window. A tip longer than 63 characters is cut to 63. uID is also the
    // id of the icon's menu resource. Returns the shell's result for the
    // addition; FALSE, creating nothing, on an older system.
    BOOL CreateTrayIcon(CWnd* pParent, UINT uCallbackMessage, LPCSTR szTip, HICON hIcon, UINT uID);
    // Takes the icon out of the notification area if it is there.
    void DeleteTrayIcon();
    // Whether the icon is in the notification area.
    BOOL IsInTray() const { return m_bInTray; }

    // The callback message goes to OnIconNotify. The shell's "TaskbarCreated",
    // sent when it starts again with an empty notification area, adds the
    // icon again if it was there: same record, same id. Anything else goes to
    // CWnd's.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A mouse event over an icon: wParam the icon's id, the low word of lParam
    // the mouse message. For another icon, 0. A right-button release opens
    // the icon's menu at the cursor, with its first item as default; "Abrir"
    // restores and "Cerrar" closes the application's main window (through
    // WM_SYSCOMMAND), the third item shows an information box. 0 when the
    // menu or its popup is missing. A left-button press restores the main
    // window. Every other event does nothing. Otherwise 1.
    virtual LRESULT OnIconNotify(WPARAM wParam, LPARAM lParam);

protected:
    BOOL m_bInTray = FALSE;
    NOTIFYICONDATAA m_notifyData{};
    UINT m_nDefaultItem = 0;     // the menu's default item...
    BOOL m_bDefaultByPos = TRUE; // ...as a position, not a command id

private:
    // After the shell lost its icons: NIM_ADD with the record as it stands,
    // if the icon was in the tray; the shell's answer says whether it is now.
    void AddIconAgain();
    // The right-click menu, owned by target (may be null): the chosen command's
    // effect, then 1; 0 when the menu or its popup is missing.
    LRESULT ShowMenu(HWND target);
};
