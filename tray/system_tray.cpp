#include "tray/system_tray.h"

#include "platform/app.h"
#include "platform/shell_notify.h"
#include "tray/main_window.h"
#include "tray/retry_schedule.h"
#include "tray/windows_version.h"

IMPLEMENT_DYNAMIC(CSystemTray, CWnd)

namespace {

// The first version of the record: six 32-bit fields and a 64-byte tip.
constexpr DWORD kFirstVersionRecordSize = NOTIFYICONDATAA_V1_SIZE;
static_assert(kFirstVersionRecordSize == 88);
constexpr int kFirstVersionTipSize = 64; // terminator included

constexpr UINT kAddedFields = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr UINT kNoFields = 0;

// Windows 95 and NT 4 brought the notification area.
constexpr BYTE kFirstMajorVersionWithTray = 4;
constexpr int kHiddenWindowSize = 10;
// The program's only timer, on the hidden window. A shell that is busy at
// logon may refuse the icon, or time out, and never broadcast
// "TaskbarCreated" afterwards: nothing else would try again.
constexpr UINT_PTR kRetryTimer = 1;

// Broadcast to every top-level window when the shell starts with an empty
// notification area, as after Explorer was ended and restarted; but also on
// other occasions (a change of the display's scale), and by any program.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageA("TaskbarCreated");
    return message;
}

bool SystemHasNotificationArea() {
    return LOBYTE(WindowsVersion()) >= kFirstMajorVersionWithTray;
}

} // namespace

CSystemTray::~CSystemTray() {
    DeleteTrayIcon();
    CWnd::DestroyWindow();
}

BOOL CSystemTray::CreateTrayIcon(CWnd* pParent, UINT uCallbackMessage, LPCSTR szTip, HICON hIcon,
                                 UINT uID) {
    m_bWanted = SystemHasNotificationArea();
    if (!m_bWanted)
        return FALSE;

    // Not checked: with a parent window the icon does without it, though
    // then without retries.
    CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, kHiddenWindowSize, kHiddenWindowSize,
             nullptr, nullptr);

    const HWND parentWindow = pParent ? pParent->GetSafeHwnd() : nullptr;
    m_notifyData.cbSize = kFirstVersionRecordSize;
    m_notifyData.hWnd = parentWindow ? parentWindow : m_hWnd;
    m_notifyData.uID = uID;
    m_notifyData.uCallbackMessage = uCallbackMessage;
    m_notifyData.hIcon = hIcon;
    lstrcpynA(m_notifyData.szTip, szTip, kFirstVersionTipSize);

    AddOrRetry();
    return m_bInTray;
}

void CSystemTray::DeleteTrayIcon() {
    if (!m_bWanted)
        return;
    StopRetrying();
    // Even when the last addition was refused: one that timed out may still
    // have put the icon there, and on Windows it would stay after the end.
    m_notifyData.uFlags = kNoFields;
    ShellNotifyIcon(NIM_DELETE, &m_notifyData);
    m_bWanted = FALSE;
    m_bInTray = FALSE;
}

void CSystemTray::TryToAdd() {
    m_notifyData.uFlags = kAddedFields;
    // A shell that already holds the icon refuses NIM_ADD: after a
    // "TaskbarCreated" that was no restart, or after an addition that timed
    // out but went through. NIM_MODIFY succeeds exactly then.
    m_bInTray =
        ShellNotifyIcon(NIM_ADD, &m_notifyData) || ShellNotifyIcon(NIM_MODIFY, &m_notifyData);
}

void CSystemTray::AddOrRetry() {
    TryToAdd();
    if (m_bInTray) {
        StopRetrying();
        return;
    }
    const TrayRetrySchedule schedule = CurrentTrayRetrySchedule();
    if (m_hWnd && SetTimer(m_hWnd, kRetryTimer, schedule.intervalMs, nullptr))
        m_nRetriesLeft = schedule.tries;
}

void CSystemTray::OnRetryTimer() {
    if (!ReceiverExists()) {
        StopRetrying();
        return;
    }
    TryToAdd();
    if (!m_bInTray && --m_nRetriesLeft > 0)
        return;
    StopRetrying();
    // Hidden while the icon was there, the main window would now stay
    // hidden for good, with nothing to show it or end the program.
    const HWND mainWindow = MainWindow();
    if (!m_bInTray && mainWindow && !IsWindowVisible(mainWindow))
        SendSystemCommand(mainWindow, SC_RESTORE);
}

void CSystemTray::StopRetrying() {
    m_nRetriesLeft = 0;
    if (m_hWnd) // else no timer, and a null window would name a thread timer
        KillTimer(m_hWnd, kRetryTimer);
}

bool CSystemTray::ReceiverExists() const {
    return IsWindow(m_notifyData.hWnd) != FALSE;
}

LRESULT CSystemTray::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == m_notifyData.uCallbackMessage)
        return OnIconNotify(wParam, lParam);
    // The broadcast reaches the converter as well, which receives the icon's
    // callbacks; only this window answers it, so the icon comes back once.
    // This window is the tray's own and lives exactly as long as the icon
    // may be in the tray, whichever window the icon reports to.
    if (message == TaskbarCreatedMessage()) {
        if (m_bWanted && ReceiverExists())
            AddOrRetry();
        return 0;
    }
    if (message == WM_TIMER && wParam == kRetryTimer) {
        OnRetryTimer();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
