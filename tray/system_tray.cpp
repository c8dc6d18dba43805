#include "tray/system_tray.h"

#include "platform/app.h"
#include "platform/shell_notify.h"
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

// Broadcast by the shell to every top-level window when it starts with an
// empty notification area, as after Explorer was ended and restarted.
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
    m_bInTray = SystemHasNotificationArea();
    if (!m_bInTray)
        return FALSE;

    // Not checked: with a parent window the icon does without it.
    CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, kHiddenWindowSize, kHiddenWindowSize,
             nullptr, nullptr);

    const HWND parentWindow = pParent ? pParent->GetSafeHwnd() : nullptr;
    m_notifyData.cbSize = kFirstVersionRecordSize;
    m_notifyData.hWnd = parentWindow ? parentWindow : m_hWnd;
    m_notifyData.uID = uID;
    m_notifyData.uFlags = kAddedFields;
    m_notifyData.uCallbackMessage = uCallbackMessage;
    m_notifyData.hIcon = hIcon;
    lstrcpynA(m_notifyData.szTip, szTip, kFirstVersionTipSize);

    m_bInTray = ShellNotifyIcon(NIM_ADD, &m_notifyData);
    return m_bInTray;
}

void CSystemTray::DeleteTrayIcon() {
    if (!m_bInTray)
        return;
    m_notifyData.uFlags = kNoFields;
    ShellNotifyIcon(NIM_DELETE, &m_notifyData);
    m_bInTray = FALSE;
}

void CSystemTray::AddIconAgain() {
    if (!m_bInTray)
        return;
    m_notifyData.uFlags = kAddedFields;
    m_bInTray = ShellNotifyIcon(NIM_ADD, &m_notifyData);
}

LRESULT CSystemTray::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == m_notifyData.uCallbackMessage)
        return OnIconNotify(wParam, lParam);
    // The broadcast reaches the converter as well, which receives the icon's
    // callbacks; only this window answers it, so the icon comes back once.
    // This window is the tray's own and lives exactly as long as the icon
    // may be in the tray, whichever window the icon reports to.
    if (message == TaskbarCreatedMessage()) {
        AddIconAgain();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
