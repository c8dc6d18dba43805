/*
 * Hooks the palette seam only while at least one spy lives. The first spy saves the real select
 * and realise calls that SetPaletteCallHooks returns, and the last one destroyed puts them back.
 * Each hooked call reports its word to every live spy's sink through Tell, then forwards to the
 * saved call, so drawing is unchanged.
 */
#include "tests/imaging/palette_spy.h"

#include "platform/palette_calls.h"

#include <algorithm>
#include <vector>

namespace {
// Spies may overlap: the hooks stay while any lives, and each sees every step.
std::vector<PaletteSpy*> spies;
PaletteCalls gdi{};
} // namespace

PaletteSpy::PaletteSpy(Sink sink) : m_sink(std::move(sink)) {
    if (spies.empty())
        gdi = SetPaletteCallHooks({OnSelect, OnRealize});
    spies.push_back(this);
}

PaletteSpy::~PaletteSpy() {
    spies.erase(std::find(spies.begin(), spies.end(), this));
    if (spies.empty())
        SetPaletteCallHooks(gdi);
}

void PaletteSpy::Tell(HDC dc, const std::string& step) {
    for (PaletteSpy* spy : spies)
        spy->m_sink(dc, step);
}

HPALETTE PaletteSpy::OnSelect(HDC dc, HPALETTE palette, BOOL forceBackground) {
    // Comparing with the stock object tells a palette selected back to DEFAULT_PALETTE apart from
    // a palette of the program.
    const bool stock = palette == GetStockObject(DEFAULT_PALETTE);
    Tell(dc,
         std::string(stock ? "default-palette" : "palette") + (forceBackground ? ":bg" : ":fg"));
    return gdi.select(dc, palette, forceBackground);
}

UINT PaletteSpy::OnRealize(HDC dc) {
    Tell(dc, "realise");
    return gdi.realize(dc);
}
