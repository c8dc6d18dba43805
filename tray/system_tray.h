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
    // id of the icon's menu resource. From then on the icon is wanted,
    // whatever the shell answered: a refused addition is tried again (see
    // retry_schedule.h) and on the shell's next "TaskbarCreated". Returns
    // whether the shell holds the icon; FALSE, creating nothing, on an older
    // system.
    BOOL CreateTrayIcon(CWnd* pParent, UINT uCallbackMessage, LPCSTR szTip, HICON hIcon, UINT uID);
    // If the icon is wanted, asks the shell to remove it, whatever it last
    // answered, and no longer wants it.
    void DeleteTrayIcon();
    // Whether the shell holds the icon now. Only then may the main window
    // hide: the icon is the way to show it again.
    BOOL IsInTray() const { return m_bInTray; }

    // The callback message goes to OnIconNotify. The shell's "TaskbarCreated"
    // adds the icon again while it is wanted: same record, same id. The
    // retry timer tries a refused addition again. Anything else goes to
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
    BOOL m_bInTray = FALSE; // held: the shell has the icon now
    NOTIFYICONDATAA m_notifyData{};
    UINT m_nDefaultItem = 0;     // the menu's default item...
    BOOL m_bDefaultByPos = TRUE; // ...as a position, not a command id

private:
    // NIM_ADD with the record, then NIM_MODIFY if that was refused; the
    // answers say whether the shell holds the icon.
    void TryToAdd();
    // TryToAdd; if refused, a fresh round of retries on the timer.
    void AddOrRetry();
    // One retry: stops once the icon is in, the tries are used up or the
    // icon's receiver is gone (the program is ending). Used up without the
    // icon, shows the main window if it was hidden.
    void OnRetryTimer();
    void StopRetrying();
    // A window to report to: the icon is of no use without one.
    bool ReceiverExists() const;
    // The right-click menu, owned by target (may be null): the chosen command's
    // effect, then 1; 0 when the menu or its popup is missing.
    LRESULT ShowMenu(HWND target);

    // From CreateTrayIcon on a system with a tray until DeleteTrayIcon.
    BOOL m_bWanted = FALSE;
    // Tries left on the retry timer, which runs exactly while this is not 0.
    UINT m_nRetriesLeft = 0;
};
