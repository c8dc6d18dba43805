#include "tests/support/user_objects.h"

#include <windows.h>

namespace {
// Wine keeps windows, menus, icons and cursors in one table of user handles:
// a handle's low word is 0x20 + 2 * the entry's index, its high word a
// generation count, and a high word of 0 matches any generation. Only this
// process's own objects answer to the checks below. (Measured on Wine 8: a
// popup menu is 0x0002004A, a window 0x00020048, a copied icon 0x00010052.)
constexpr UINT_PTR wineFirstUserHandle = 0x20;
constexpr UINT_PTR wineUserHandleEntries = (0xFFF0 - wineFirstUserHandle) / 2;

bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    return IsWindow(window) && GetWindowThreadProcessId(window, &process) &&
           process == GetCurrentProcessId();
}

// Icons and cursors alike; the bitmaps the query hands out are ours to free.
bool IsIconOrCursor(HICON icon) {
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return false;
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return true;
}

int CountWineUserHandles() {
    int count = 0;
    for (UINT_PTR entry = 0; entry < wineUserHandleEntries; ++entry) {
        const UINT_PTR handle = wineFirstUserHandle + 2 * entry;
        if (IsOwnWindow(HWND(handle)) || IsMenu(HMENU(handle)) || IsIconOrCursor(HICON(handle)))
            ++count;
    }
    return count;
}
} // namespace

int CountUserObjects() {
    // Windows counts for us; Wine always answers 0 here.
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return int(count);
    return CountWineUserHandles();
}
