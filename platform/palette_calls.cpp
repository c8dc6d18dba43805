/*
 * Palette selection and realisation go through a replaceable pair of function pointers that starts
 * out calling the GDI directly; SetPaletteCallHooks swaps in a new pair.
 */
#include "platform/palette_calls.h"

namespace {
HPALETTE CallSelect(HDC dc, HPALETTE palette, BOOL forceBackground) {
    return SelectPalette(dc, palette, forceBackground);
}

UINT CallRealize(HDC dc) {
    return RealizePalette(dc);
}

PaletteCalls route = {CallSelect, CallRealize};
} // namespace

HPALETTE RoutedSelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    return route.select(dc, palette, forceBackground);
}

UINT RoutedRealizePalette(HDC dc) {
    return route.realize(dc);
}

PaletteCalls SetPaletteCallHooks(PaletteCalls hooks) {
    // Copied before the swap, so the caller gets back the pair that restores the GDI calls.
    const PaletteCalls replaced = route;
    route = hooks;
    return replaced;
}
