#include "tests/support/gdi_objects.h"

#include <windows.h>

namespace {
// Wine keeps a process's GDI objects in one table of 16384 entries; a handle is
// ((entry + 0x20) << 2) in its low word, a generation count in its high word,
// and a high word of 0 matches any generation.
constexpr UINT_PTR wineFirstHandleEntry = 0x20;
constexpr UINT_PTR wineHandleEntries = 16384 - wineFirstHandleEntry;

int CountWineGdiHandles() {
    int count = 0;
    for (UINT_PTR entry = 0; entry < wineHandleEntries; ++entry)
        if (GetObjectType(HGDIOBJ((entry + wineFirstHandleEntry) << 2)))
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
