#include "tests/support/gdi_objects.h"

#include <windows.h>

namespace {
// Wine keeps a process's GDI objects in one table of 16384 entries: a handle's
// low word is the entry's index + 0x20 (0x20 is the first stock object), its
// high word a generation count, and a high word of 0 matches any generation.
// (Measured on Wine 8: a brush is 0x01100038, the white stock brush 0x01900020.)
constexpr UINT_PTR wineFirstHandle = 0x20;
constexpr UINT_PTR wineHandleEntries = 16384;

int CountWineGdiHandles() {
    int count = 0;
    for (UINT_PTR entry = 0; entry < wineHandleEntries; ++entry)
        if (GetObjectType(HGDIOBJ(entry + wineFirstHandle)))
            ++count;
    return count;
}
} // namespace

int CountGdiObjects() {
    // Windows counts for us; Wine always answers 0 here.
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return int(count);
    return CountWineGdiHandles();
}
