/*
 * Implements the application object and the module-wide helpers around it. The constructor records
 * the object in theApplication, which AfxGetApp, AfxGetThread and AfxMessageBox read.
 * AfxRegisterWndClass keeps a process-long list of class names so that repeated requests return
 * the same registered class.
 */
#include "platform/app.h"

#include "platform/detail/window_procedure.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* theApplication = nullptr;

// "C:\dir\Monetrix.exe" gives "Monetrix".
CString ExecutableTitle() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* title = path;
    for (char* c = path; *c; ++c)
        if (*c == '\\' || *c == '/')
            title = c + 1;
    // Only the last dot is cut, so "a.b.exe" gives "a.b"; a name with no dot is kept whole.
    if (char* dot = std::strrchr(title, '.'))
        *dot = '\0';
    return title;
}

// The names of the classes registered so far, newest first; they live as
// long as the process.
struct RegisteredClass {
    RegisteredClass* next;
    char name[64];
};
RegisteredClass* registeredClasses = nullptr;
} // namespace

CWinApp::CWinApp(LPCSTR appName) : m_title(appName ? CString(appName) : ExecutableTitle()) {
    // Points into m_title's buffer, which lives as long as the object.
    m_pszAppName = m_title;
    theApplication = this;
}

CWinApp::~CWinApp() {
    // Cleared only when no later application object has taken over.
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
    // USER32's formatting: the program links no printf (cmake/ProductCode.cmake).
    char name[64];
    // The longest name, 12 characters of prefix plus four hex fields and three colons, is 47
    // characters, within the 64-byte buffer.
    wsprintfA(name, "MonetrixWnd:%x:%08lx:%08lx:%08lx", classStyle, ULONG(ULONG_PTR(cursor)),
              ULONG(ULONG_PTR(background)), ULONG(ULONG_PTR(icon)));
    for (RegisteredClass* known = registeredClasses; known; known = known->next)
        if (std::strcmp(known->name, name) == 0)
            return known->name;

    WNDCLASSA windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = LayerWindowProc;
    windowClass.hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    // A failed registration returns null and records nothing, so a later call with the same
    // attributes tries again.
    if (!RegisterClassA(&windowClass))
        return nullptr;
    registeredClasses = new RegisteredClass{registeredClasses, {}};
    std::strcpy(registeredClasses->name, name);
    return registeredClasses->name;
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    CWinApp* app = AfxGetApp();
    // Without an application object the caption falls back to the executable's title.
    const CString title = app ? CString(app->m_pszAppName) : ExecutableTitle();
    return MessageBoxA(GetActiveWindow(), text, title, type);
}
