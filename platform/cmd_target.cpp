/*
 * Dispatches a window message to the first matching entry of an object's message map chain, from
 * the most derived map through each base map.
 */
#include "platform/cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
bool IsControlColorRequest(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

bool Takes(const MessageMapEntry& entry, UINT message, WPARAM wParam) {
    if (message == WM_COMMAND)
        return entry.message == WM_COMMAND && entry.notifyCode == HIWORD(wParam) &&
               entry.firstId <= LOWORD(wParam) && LOWORD(wParam) <= entry.lastId;
    // Every control-colour message, WM_CTLCOLORMSGBOX through WM_CTLCOLORSTATIC, matches a
    // WM_CTLCOLOR entry.
    return entry.message == (IsControlColorRequest(message) ? WM_CTLCOLOR : message);
}
} // namespace

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMapEntry noEntries[] = {{0, 0, 0, 0, nullptr}};
    // No base: this empty map ends every chain.
    static const MessageMap map = {nullptr, noEntries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::DispatchToMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        // Each entry list ends with an entry whose message is 0.
        for (const MessageMapEntry* entry = map->entries; entry->message; ++entry) {
            if (Takes(*entry, message, wParam)) {
                *result = entry->thunk(*this, message, wParam, lParam);
                return TRUE;
            }
        }
    }
    return FALSE;
}
