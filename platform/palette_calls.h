#pragma once
// The layer's only route to the GDI's SelectPalette and RealizePalette, so
// that tests can see in which mode a palette is selected and when it is
// realised: neither shows in a metafile or in the pixels.

#include <windows.h>

struct PaletteCalls {
    HPALETTE (*select)(HDC dc, HPALETTE palette, BOOL forceBackground);
    UINT (*realize)(HDC dc);
};

// SelectPalette and RealizePalette, or the hooks in their place.
HPALETTE RoutedSelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RoutedRealizePalette(HDC dc);

// Tests only: routes both calls to hooks (neither null) and returns the
// routes it replaces, which restore the GDI when set back.
PaletteCalls SetPaletteCallHooks(PaletteCalls hooks);
