/*
 * Fills a BITMAPINFO in a buffer sized for a full 256-entry colour table, creates the DIB section,
 * and sets every row byte to fill. It then attaches the handle to the CBitmap, which owns it from
 * then on.
 */
#include "tests/imaging/test_bitmaps.h"

#include <cstring>
#include <stdexcept>

void MakeDibSection(CBitmap& bitmap, int width, int height, int depth,
                    const std::vector<DWORD>& colors, BYTE fill) {
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = WORD(depth);
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biClrUsed = DWORD(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        info->bmiColors[i] = {BYTE(colors[i]), BYTE(colors[i] >> 8), BYTE(colors[i] >> 16), 0};

    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The throw comes before Attach, so the CBitmap is left as it was.
    if (!section)
        throw std::runtime_error("no DIB section");
    // Rows are padded to whole 32-bit words. For example, width 5 at depth 8 is 40 bits, which
    // rounds up to 64 bits, or 8 bytes per row.
    const std::size_t rowBytes = ((std::size_t(width) * depth + 31) & ~std::size_t(31)) / 8;
    std::memset(bits, fill, rowBytes * height);
    bitmap.Attach(section);
}
