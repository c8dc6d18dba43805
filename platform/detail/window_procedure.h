#pragma once
// How windows get attached to their CWnd objects, and the window procedure
// that routes their messages.

#include "platform/wnd.h"

// For windows of the layer's classes and windows the layer subclassed.
LRESULT CALLBACK LayerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class WindowAttachment {
public:
    static CWnd* Find(HWND window); // the attached object, or null
    // Makes the layer's window procedure route window's messages to object,
    // remembering the procedure it replaces.
    static void Attach(CWnd& object, HWND window);
    // Forgets the attachment; a subclassed window gets its procedure back.
    static void Detach(CWnd& object);
};

// While alive, the next window that this thread creates is attached to the
// object before its first message.
class CreationHook {
public:
    explicit CreationHook(CWnd& object);
    ~CreationHook();
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

private:
    HHOOK m_hook;
    CWnd* m_outerPending;
};

// The message that the layer's window procedure is handling (innermost).
const MSG& CurrentMessage();
