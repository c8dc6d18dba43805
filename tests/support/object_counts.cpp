#include "tests/support/object_counts.h"

#include <windows.h>

namespace {
// Wine keeps a process's GDI objects in one table of 16384 entries: a handle's
// low word is the entry's index + 0x20 (0x20 is the first stock object), its
// high word a generation count, and a high word of 0 matches any generation.
// (Measured on Wine 8: a brush is 0x01100038, the white stock brush 0x01900020.)
constexpr UINT_PTR wineFirstGdiHandle = 0x20;
constexpr UINT_PTR wineGdiHandleEntries = 16384;

// Windows, menus, icons and cursors share one table of user handles: a
// handle's low word is 0x20 + 2 * the entry's index, the high word as above.
// Only this process's own objects answer to the checks below. (Measured on
// Wine 8: a popup menu is 0x0002004A, a window 0x00020048, a copied icon
// 0x00010052.)
constexpr UINT_PTR wineFirstUserHandle = 0x20;
constexpr UINT_PTR wineUserHandleEntries = (0xFFF0 - wineFirstUserHandle) / 2;

bool IsGdiObject(UINT_PTR handle) {
    return GetObjectType(HGDIOBJ(handle)) != 0;
}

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

bool IsUserObject(UINT_PTR handle) {
    return IsOwnWindow(HWND(handle)) || IsMenu(HMENU(handle)) || IsIconOrCursor(HICON(handle));
}

int CountWineHandles(UINT_PTR first, UINT_PTR step, UINT_PTR entries, bool (*isLive)(UINT_PTR)) {
    int count = 0;
    for (UINT_PTR entry = 0; entry < entries; ++entry)
        if (isLive(first + step * entry))
            ++count;
    return count;
}
} // namespace

// Windows counts for us; Wine always answers 0 to GetGuiResources.
int CountGdiObjects() {
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return int(count);
    return CountWineHandles(wineFirstGdiHandle, 1, wineGdiHandleEntries, IsGdiObject);
}

int CountUserObjects() {
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return int(count);
    return CountWineHandles(wineFirstUserHandle, 2, wineUserHandleEntries, IsUserObject);
}

// Wine reports 0 as PrivateUsage, so it is summed from the address space.
std::size_t CommittedPrivateBytes(HANDLE process) {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    const char* address = nullptr;
    while (VirtualQueryEx(process, address, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break; // wrapped around the top of the address space
        address = next;
    }
    return total;
}
