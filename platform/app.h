#pragma once
// The application frame. A program defines one global object of a CWinApp
// subclass; the layer's WinMain calls its InitInstance, and the process then
// ends with exit code 0 whatever InitInstance returned: the layer runs no
// message loop of its own (a program's loops are its modal dialogs'). Without
// an application object WinMain returns 1.

#include "platform/wnd.h"

constexpr UINT ID_HELP = 0xE146;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWnd* m_pMainWnd = nullptr;

    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    // Becomes THE application object until destroyed. A null name makes the
    // application's title the executable's file name without its extension.
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName; // the title: message-box captions

    virtual BOOL InitInstance() { return FALSE; }

    // Dialogs have the three-dimensional look on every current system: nothing
    // to switch on. Always TRUE.
    BOOL Enable3dControls() { return TRUE; }
    // Hides the main window and the pop-ups it owns, and moves it to the
    // bottom of the z-order, without activating anything.
    void HideApplication();
    // The program ships no help file: the help command does nothing.
    void OnHelp() {}

private:
    CString m_title;
};

CWinApp* AfxGetApp();       // null when there is no application object
CWinThread* AfxGetThread(); // the application object: there is one thread

struct ModuleState {
    HINSTANCE m_hCurrentInstanceHandle; // the executable
};
ModuleState* AfxGetModuleState();

// The module holding resource name of type (there is only the executable).
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);

// A window class with the layer's window procedure and these attributes,
// registered on first request; the same name for the same attributes.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                           HICON icon = nullptr);

// A message box over the thread's active window, captioned with the
// application's title; the button pressed. There is no help file: helpId is
// ignored.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
