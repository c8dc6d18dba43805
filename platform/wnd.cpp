/*
 * CWnd's operations wrap the Win32 calls on m_hWnd. CreateEx and SubclassDlgItem attach the object
 * through WindowAttachment, WindowProc runs OnWndMsg and else the replaced procedure, and the
 * destructor destroys an owned window or detaches a subclassed one.
 */
#include "platform/wnd.h"

#include "platform/app.h"
#include "platform/detail/temporary_map.h"
#include "platform/detail/window_procedure.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd() {
    if (!m_hWnd || WindowAttachment::Find(m_hWnd) != this)
        return; // a temporary, or a window that is gone
    // No Detach is needed after DestroyWindow: its WM_NCDESTROY reaches LayerWindowProc, which
    // detaches the object.
    if (m_ownsWindow)
        ::DestroyWindow(m_hWnd);
    else
        WindowAttachment::Detach(*this);
}

CWnd* CWnd::FromHandle(HWND window) {
    static TemporaryMap<CWnd, HWND> temporaries(&CWnd::m_hWnd);
    // The attached object wins over a temporary, so a handle with an object is never wrapped.
    if (CWnd* object = WindowAttachment::Find(window))
        return object;
    return temporaries.Wrap(window);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, LPVOID param) {
    if (m_hWnd)
        return FALSE;
    HWND window;
    {
        // The hook lives only for the CreateWindowExA call, so later windows on this thread are
        // not attached to this object.
        CreationHook hook(*this);
        window = CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                                 menu, AfxGetModuleState()->m_hCurrentInstanceHandle, param);
    }
    // Detach resets m_hWnd and the saved procedure, so CreateEx can be tried again.
    if (!window) {
        if (m_hWnd) // attached, then refused in WM_NCCREATE or WM_CREATE
            WindowAttachment::Detach(*this);
        return FALSE;
    }
    // Set only on success, so the destructor destroys just the windows this object created.
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND control = parent ? ::GetDlgItem(parent->m_hWnd, int(id)) : nullptr;
    // Fails when the object already has a window or the control belongs to another object, so no
    // control is subclassed twice.
    if (m_hWnd || !control || WindowAttachment::Find(control))
        return FALSE;
    WindowAttachment::Attach(*this, control);
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

int CWnd::GetWindowTextA(CString& text) const {
    // One more than the length leaves room for the terminator; ReleaseBuffer takes the count
    // actually copied. Example: for "abc", room is 4, the buffer holds 3 characters and length is
    // 3.
    const int room = GetWindowTextLengthA(m_hWnd) + 1;
    int length = ::GetWindowTextA(m_hWnd, text.GetBufferSetLength(room - 1), room);
    text.ReleaseBuffer(length);
    return length;
}

void CWnd::SetWindowTextA(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsChild(const CWnd* window) const {
    return window && ::IsChild(m_hWnd, window->m_hWnd);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}

LRESULT CWnd::SendMessageA(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return CallPreviousProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // An owner-drawn control, unlike a menu item, has its own window, so its object gets the
    // WM_DRAWITEM first.
    if (message == WM_DRAWITEM && LPDRAWITEMSTRUCT(lParam)->CtlType != ODT_MENU) {
        CWnd* control = WindowAttachment::Find(LPDRAWITEMSTRUCT(lParam)->hwndItem);
        if (control && control->OnChildNotify(message, wParam, lParam, result))
            return TRUE;
    }
    if (DispatchToMessageMap(message, wParam, lParam, result))
        return TRUE;
    // Commands no window takes may be the application's (ID_HELP).
    CWinApp* app = AfxGetApp();
    return message == WM_COMMAND && app &&
           app->DispatchToMessageMap(message, wParam, lParam, result);
}

LRESULT CWnd::Default() {
    // Uses the message that LayerWindowProc saved, so a handler without the parameters, such as
    // OnDestroy, can still pass it on; outside any message it is the zeroed MSG.
    const MSG& message = CurrentMessage();
    return CallPreviousProc(message.message, message.wParam, message.lParam);
}

LRESULT CWnd::CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_previousProc)
        return CallWindowProcA(m_previousProc, m_hWnd, message, wParam, lParam);
    return DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

void CWnd::OnDestroy() {
    Default();
}

// The default result of a WM_CTLCOLORxxx message is the brush handle, carried in the LRESULT.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return HBRUSH(Default());
}
