#pragma once
// CWnd: a window handled through the layer. A window that CreateEx made, or
// that SubclassDlgItem took over, is attached to its object: the layer's
// window procedure sends every message of it to the object's WindowProc,
// which dispatches the message map and else the default processing. The
// object lets go of the window on WM_NCDESTROY.
//
// Only the user-interface thread uses these objects.

#include "platform/cmd_target.h"
#include "platform/cstring.h"
#include "platform/gdi.h"
#include "platform/menu.h"

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    // A window made by CreateEx is destroyed with its object; a subclassed
    // one goes back to its previous window procedure.
    ~CWnd() override;

    // The object attached to window, else a temporary wrapper that lives
    // until the outermost modal loop is next idle. Null for a null window.
    static CWnd* FromHandle(HWND window);

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Creates the window and attaches it before its first message, so the
    // object's map sees WM_NCCREATE and WM_CREATE. FALSE when not created.
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, LPVOID param = nullptr);
    // Destroys the window; FALSE, and nothing happens, without one.
    virtual BOOL DestroyWindow();
    // Attaches the object to control id of parent (made by its dialog template).
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    CWnd* GetDlgItem(int id) const;
    int GetWindowTextA(CString& text) const; // the length
    void SetWindowTextA(LPCSTR text);
    CWnd* SetFocus();             // the window that had the focus, or null
    BOOL ShowWindow(int command); // whether it was visible
    void GetClientRect(LPRECT rect) const;
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    BOOL IsIconic() const;
    BOOL IsChild(const CWnd* window) const;  // FALSE for null
    CMenu* GetSystemMenu(BOOL revert) const; // temporary, null without one
    LRESULT SendMessageA(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Entry of every message of the attached window: the message map, else
    // the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The platform's processing of the message being handled: the window
    // procedure that the layer replaced, or DefWindowProc.
    LRESULT Default();

    // A parent's notification about this control (WM_DRAWITEM for an owner-
    // drawn one); TRUE with *result when the control handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Default handlers, for overrides to call while handling their message.
    void OnDestroy(); // the default processing
    // What the platform gives for the original WM_CTLCOLORxxx request.
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor);

protected:
    // The message map, the owner-draw reflection, and for an unhandled
    // WM_COMMAND the application's map. FALSE when none took the message.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs the replaced window procedure (or DefWindowProc) on the message.
    LRESULT CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class WindowAttachment;
    WNDPROC m_previousProc = nullptr; // null: DefWindowProc
    bool m_ownsWindow = false;        // made by CreateEx
};
