#include "platform/app.h"

#include "platform/detail/window_procedure.h"

#include <cstdio>
#include <set>
#include <string>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* theApplication = nullptr;

// "C:\dir\Monetrix.exe" gives "Monetrix".
std::string ExecutableTitle() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string title(path);
    title.erase(0, title.find_last_of("\\/") + 1);
    size_t dot = title.rfind('.');
    if (dot != std::string::npos)
        title.erase(dot);
    return title;
}
} // namespace

CWinApp::CWinApp(LPCSTR appName) : m_title(appName ? appName : ExecutableTitle().c_str()) {
    m_pszAppName = m_title;
    theApplication = this;
}

CWinApp::~CWinApp() {
    if (theApplication == this)
        theApplication = nullptr;
}

void CWinApp::HideApplication() {
    if (!m_pMainWnd || !m_pMainWnd->m_hWnd)
        return;
    ShowOwnedPopups(m_pMainWnd->m_hWnd, FALSE);
    SetWindowPos(m_pMainWnd->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

CWinApp* AfxGetApp() {
    return theApplication;
}

CWinThread* AfxGetThread() {
    return theApplication;
}

ModuleState* AfxGetModuleState() {
    static ModuleState state{GetModuleHandleA(nullptr)};
    return &state;
}

HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR) {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::set<std::string> registered;
    char name[64];
    std::snprintf(name, sizeof name, "MonetrixWnd:%x:%p:%p:%p", classStyle,
                  static_cast<void*>(cursor), static_cast<void*>(background),
                  static_cast<void*>(icon));
    auto found = registered.find(name);
    if (found != registered.end())
        return found->c_str();

    WNDCLASSA windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = LayerWindowProc;
    windowClass.hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (!RegisterClassA(&windowClass))
        return nullptr;
    return registered.insert(name).first->c_str();
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    CWinApp* app = AfxGetApp();
    const std::string title = app ? app->m_pszAppName : ExecutableTitle();
    return MessageBoxA(GetActiveWindow(), text, title.c_str(), type);
}
