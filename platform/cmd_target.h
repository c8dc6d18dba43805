#pragma once
// CCmdTarget: an object that answers messages through its message map.

#include "platform/message_map.h"
#include "platform/runtime_class.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Runs the first entry of this object's map chain that takes the message
    // (control-colour requests folded into WM_CTLCOLOR) and stores what the
    // handler returned. FALSE when no entry takes it.
    BOOL DispatchToMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    // The root of every chain: holds no entries.
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};
