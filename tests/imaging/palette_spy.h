#pragma once
// Sees every palette step that the layer takes while the spy lives, through
// the layer's palette seam, and hands each to a sink as a word: "palette" (a
// palette of the program selected) or "default-palette" (the stock palette
// selected back), each with ":fg" or ":bg" for the mode it was selected in,
// and "realise". The calls still reach the GDI.

#include <windows.h>

#include <functional>
#include <string>

class PaletteSpy {
public:
    using Sink = std::function<void(HDC dc, const std::string& step)>;

    explicit PaletteSpy(Sink sink);
    ~PaletteSpy();
    PaletteSpy(const PaletteSpy&) = delete;
    PaletteSpy& operator=(const PaletteSpy&) = delete;

private:
    static void Tell(HDC dc, const std::string& step);
    static HPALETTE OnSelect(HDC dc, HPALETTE palette, BOOL forceBackground);
    static UINT OnRealize(HDC dc);

    Sink m_sink;
};
