// Filling a CDibImage: from the converter's background resource, from
// bitmaps made here at every depth GDI makes, and the ways that fails.
#include "imaging/dib_image.h"

#include "res/resource.h"
#include "tests/imaging/canvas.h"
#include "tests/imaging/test_bitmaps.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <vector>

namespace {

const LPCSTR background = MAKEINTRESOURCEA(IDB_BACKGROUND);

// For a palette, GetObject writes its entry count as a WORD; the vector is sized to that count and
// then filled from entry 0.
std::vector<PALETTEENTRY> PaletteEntries(const CPalette* palette) {
    WORD count = 0;
    GetObjectA(palette->m_hObject, sizeof count, &count);
    std::vector<PALETTEENTRY> entries(count);
    GetPaletteEntries(HPALETTE(palette->m_hObject), 0, count, entries.data());
    return entries;
}

// The palette holds the colour table's colours, in order.
void ExpectPaletteMatchesColorTable(const CDibImage& image, int count) {
    // An ASSERT in this void helper returns from the helper only, and the calling test goes on.
    ASSERT_NE(nullptr, image.m_pPalette);
    const std::vector<PALETTEENTRY> entries = PaletteEntries(image.m_pPalette);
    ASSERT_EQ(std::size_t(count), entries.size());
    const RGBQUAD* table = image.GetColorTable();
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].rgbRed, entries[i].peRed);
        EXPECT_EQ(table[i].rgbGreen, entries[i].peGreen);
        EXPECT_EQ(table[i].rgbBlue, entries[i].peBlue);
        // A zero peFlags means each entry is a plain colour.
        EXPECT_EQ(0, entries[i].peFlags);
    }
}

void ExpectEmpty(const CDibImage& image) {
    EXPECT_EQ(nullptr, image.GetBits());
    EXPECT_EQ(nullptr, image.GetInfo());
    EXPECT_EQ(nullptr, image.GetColorTable());
}

TEST(DibImage, StartsEmpty) {
    CDibImage image;
    ExpectEmpty(image);
    EXPECT_EQ(nullptr, image.m_pPalette);
}

// The resource is 140 by 132 at 8 bits with a full table, and the test checks how the loaded image
// lays that out in memory.
TEST(DibImage, LoadsTheBackgroundWithItsColorTableRowsAndPalette) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));

    const BITMAPINFOHEADER& header = image.GetInfo()->bmiHeader;
    EXPECT_EQ(40u, header.biSize);
    EXPECT_EQ(140, image.GetWidth());
    EXPECT_EQ(132, image.GetHeight());
    EXPECT_EQ(1, header.biPlanes);
    EXPECT_EQ(8, header.biBitCount);
    EXPECT_EQ(DWORD(BI_RGB), header.biCompression);
    EXPECT_EQ(0, header.biXPelsPerMeter);
    EXPECT_EQ(0, header.biYPelsPerMeter);
    EXPECT_EQ(0u, header.biClrUsed);
    EXPECT_EQ(0u, header.biClrImportant);
    // The info block is the 40-byte header plus 256 RGBQUADs of 4 bytes, 1064 bytes in all, with
    // the table starting right after the header.
    EXPECT_EQ(40u + 256 * 4, _msize(image.GetInfo()));
    EXPECT_EQ(reinterpret_cast<BYTE*>(image.GetInfo()) + 40,
              reinterpret_cast<BYTE*>(image.GetColorTable()));
    // 140 bytes per row is already a multiple of 4, so 140 × 132 = 18480 bytes of bits.
    EXPECT_EQ(18480u, _msize(image.GetBits()));
    ExpectPaletteMatchesColorTable(image, 256);

    // Held exactly as the resource stores them, so painting needs no conversion.
    HMODULE module = GetModuleHandleA(nullptr);
    auto* stored = static_cast<const BYTE*>(
        LockResource(LoadResource(module, FindResourceA(module, background, RT_BITMAP))));
    const auto* storedHeader = reinterpret_cast<const BITMAPINFOHEADER*>(stored);
    // A biClrUsed of 0 means two to the bit count, 256 colours at 8 bits.
    const DWORD storedColors = storedHeader->biClrUsed ? storedHeader->biClrUsed : 256;
    ASSERT_EQ(256u, storedColors);
    // The table and the bits are compared byte for byte with what follows the stored header.
    EXPECT_EQ(0, std::memcmp(stored + storedHeader->biSize, image.GetColorTable(), 256 * 4));
    EXPECT_EQ(0, std::memcmp(stored + storedHeader->biSize + 256 * 4, image.GetBits(), 18480));
}

TEST(DibImage, PaletteColorCountIsColorsUsedOrTwoToTheBitCount) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    // With biClrUsed set the count is taken as given; at 0 it falls back to two to the eighth.
    image.GetInfo()->bmiHeader.biClrUsed = 100;
    EXPECT_EQ(100, image.PaletteColorCount());
    image.GetInfo()->bmiHeader.biClrUsed = 0;
    EXPECT_EQ(256, image.PaletteColorCount());
}

TEST(DibImage, ConvertsEveryDepthGdiMakes) {
    // Colours whose red and blue differ, so that a swap shows.
    std::vector<DWORD> colors;
    for (DWORD i = 0; i < 256; ++i)
        colors.push_back(i << 16 | (255 - i) << 8 | (i * 7 & 0xFF));
    struct Case {
        int depth;
        int heldDepth;
        int colors; // table entries and palette entries; 0 for neither
        std::size_t rowBytes;
    };
    const Case cases[] = {
        {1, 1, 2, 8}, {4, 4, 16, 8}, {8, 8, 256, 8}, {16, 24, 0, 16}, {32, 24, 0, 16}};
    constexpr int width = 5, height = 3;
    CClientDC screen(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        CBitmap source;
        MakeDibSection(source, width, height, c.depth,
                       std::vector<DWORD>(colors.begin(), colors.begin() + c.colors));
        CDibImage image;
        ASSERT_TRUE(image.CreateFromBitmap(&screen, &source));

        EXPECT_EQ(width, image.GetWidth());
        EXPECT_EQ(height, image.GetHeight());
        EXPECT_EQ(c.heldDepth, image.GetInfo()->bmiHeader.biBitCount);
        // 40 header bytes plus 4 per table entry; the deep cases have no table.
        EXPECT_EQ(40u + 4 * c.colors, _msize(image.GetInfo()));
        EXPECT_EQ(c.rowBytes * height, _msize(image.GetBits()));
        if (c.colors == 0) {
            EXPECT_EQ(nullptr, image.m_pPalette);
            continue;
        }
        for (int i = 0; i < c.colors; ++i) {
            const RGBQUAD entry = image.GetColorTable()[i];
            // The table entry is reassembled as 0xRRGGBB, so a red and blue swap would show as a
            // mismatch.
            EXPECT_EQ(colors[i], DWORD(entry.rgbRed << 16 | entry.rgbGreen << 8 | entry.rgbBlue));
        }
        ExpectPaletteMatchesColorTable(image, c.colors);
    }
}

TEST(DibImage, HeightsAreAskedForAsSixteenBitCounts) {
    struct Case {
        int height;
        bool converts;
    };
    // The heights sit at 65535, the largest 16-bit count, and one and two past it.
    const Case cases[] = {{65535, true}, {65536, false}, {65537, false}};
    CClientDC screen(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        CDibImage image;
        ASSERT_TRUE(image.LoadFromResource(background));
        CPalette* earlierPalette = image.m_pPalette;
        ASSERT_NE(nullptr, earlierPalette);
        const HGDIOBJ earlierHandle = earlierPalette->m_hObject;

        CBitmap tall;
        // One pixel wide, 1 bit deep, with a two-colour table, so only the height is large.
        MakeDibSection(tall, 1, c.height, 1, {0x000000, 0xFFFFFF});
        EXPECT_EQ(c.converts, bool(image.CreateFromBitmap(&screen, &tall)));
        if (c.converts) {
            EXPECT_EQ(c.height, image.GetHeight());
            ExpectPaletteMatchesColorTable(image, 2);
        } else {
            // A failed conversion empties the bits, the info and the table, but the earlier
            // palette object stays under the same pointer and handle.
            ExpectEmpty(image);
            // The earlier image's palette stays.
            ASSERT_EQ(earlierPalette, image.m_pPalette);
            EXPECT_EQ(earlierHandle, image.m_pPalette->m_hObject);
            // GetObjectType confirms that the handle still names a live palette.
            EXPECT_EQ(OBJ_PAL, GetObjectType(earlierHandle));
        }
    }
}

// GDI makes no 2-bit bitmaps (it rounds the depth up), so the odd depths
// are refused here through bitmaps it cannot describe at all: depth 0.
TEST(DibImage, RefusesABitmapWithoutAUsableDepth) {
    CClientDC screen(nullptr);
    CBitmap deleted;
    MakeDibSection(deleted, 4, 4, 8);
    // Deleted before conversion, so the wrapper is passed without a bitmap behind it.
    deleted.DeleteObject();
    CBitmap* sources[] = {nullptr, &deleted};
    for (CBitmap* source : sources) {
        CDibImage image;
        ASSERT_TRUE(image.LoadFromResource(background));
        CPalette* earlierPalette = image.m_pPalette;
        EXPECT_FALSE(image.CreateFromBitmap(&screen, source));
        ExpectEmpty(image);
        EXPECT_EQ(earlierPalette, image.m_pPalette);
    }
}

// Failed loads by name and by id leave every pointer as it was, and the later paint checks that
// the content is intact too.
TEST(DibImage, AMissingResourceLeavesThePreviousImageInPlace) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    BYTE* bits = image.GetBits();
    BITMAPINFO* info = image.GetInfo();
    CPalette* palette = image.m_pPalette;

    EXPECT_FALSE(image.LoadFromResource("NOSUCHBITMAP"));
    EXPECT_FALSE(image.LoadFromResource(MAKEINTRESOURCEA(999)));
    EXPECT_EQ(bits, image.GetBits());
    EXPECT_EQ(info, image.GetInfo());
    EXPECT_EQ(palette, image.m_pPalette);

    const Picture expected = ResourcePicture(background);
    // A zero-filled canvas the size of the bitmap, so zero differing pixels means every pixel
    // matches the resource.
    Canvas canvas(140, 132, 0);
    image.PaintAt(canvas.dc(), 0, 0);
    int differing = 0;
    for (int y = 0; y < 132; ++y)
        for (int x = 0; x < 140; ++x)
            differing += canvas.At(x, y) != expected.At(x, y);
    EXPECT_EQ(0, differing);
}

TEST(DibImage, EveryLoadReplacesTheWholeImage) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    // A second load replaces size, bits and palette: 29 bytes of row at 8 bits padded to 32, times
    // 19 rows.
    ASSERT_TRUE(image.LoadFromResource("C1"));
    EXPECT_EQ(29, image.GetWidth());
    EXPECT_EQ(19, image.GetHeight());
    EXPECT_EQ(19u * 32, _msize(image.GetBits()));
    ExpectPaletteMatchesColorTable(image, 256);
}

} // namespace
