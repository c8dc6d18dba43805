/*
 * Ties window handles to CWnd objects. CreationHook makes a thread CBT hook attach the pending
 * object while its window is being created, before its first message. Attach subclasses the window
 * to LayerWindowProc, which hands each message to the object's WindowProc, keeps the message for
 * CurrentMessage, and detaches the object after WM_NCDESTROY.
 */
#include "platform/detail/window_procedure.h"

#include "platform/detail/handle_table.h"

namespace {
// Made before any code runs and never destroyed (handle_table.h).
HandleTable<HWND, CWnd*> attached;
CWnd* pendingCreation = nullptr;
MSG currentMessage{};

LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && pendingCreation) {
        CWnd* object = pendingCreation;
        // Cleared before Attach, so only the first window created under the hook is attached.
        pendingCreation = nullptr;
        WindowAttachment::Attach(*object, HWND(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
} // namespace

LRESULT CALLBACK LayerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = WindowAttachment::Find(window);
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);

    // Saved and restored so that a message sent while another is handled leaves the outer one for
    // Default.
    const MSG outer = currentMessage;
    currentMessage = MSG{window, message, wParam, lParam, 0, {}};
    LRESULT result = object->WindowProc(message, wParam, lParam);
    currentMessage = outer;

    if (message == WM_NCDESTROY) {
        // Looked up again, because WindowProc may already have detached the object.
        if (CWnd* stillAttached = WindowAttachment::Find(window))
            WindowAttachment::Detach(*stillAttached);
    }
    return result;
}

CWnd* WindowAttachment::Find(HWND window) {
    return attached.Find(window);
}

void WindowAttachment::Attach(CWnd& object, HWND window) {
    object.m_hWnd = window;
    attached.Insert(window, &object);
    auto procedure = WNDPROC(GetWindowLongPtrA(window, GWLP_WNDPROC));
    // No previous procedure is kept when LayerWindowProc is already installed, so CallPreviousProc
    // falls to DefWindowProcA instead of calling itself.
    object.m_previousProc = nullptr;
    if (procedure != LayerWindowProc)
        object.m_previousProc =
            WNDPROC(SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(LayerWindowProc)));
}

void WindowAttachment::Detach(CWnd& object) {
    HWND window = object.m_hWnd;
    attached.Erase(window);
    // Restored only while the layer's procedure is on top, so a procedure installed later is not
    // cut out of the chain.
    if (object.m_previousProc && IsWindow(window) &&
        WNDPROC(GetWindowLongPtrA(window, GWLP_WNDPROC)) == LayerWindowProc)
        SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(object.m_previousProc));
    object.m_previousProc = nullptr;
    object.m_ownsWindow = false;
    object.m_hWnd = nullptr;
}

CreationHook::CreationHook(CWnd& object) : m_outerPending(pendingCreation) {
    pendingCreation = &object;
    m_hook = SetWindowsHookExA(WH_CBT, CreationHookProc, nullptr, GetCurrentThreadId());
}

CreationHook::~CreationHook() {
    UnhookWindowsHookEx(m_hook);
    pendingCreation = m_outerPending;
}

const MSG& CurrentMessage() {
    return currentMessage;
}
