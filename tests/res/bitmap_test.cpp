// The thirteen bitmaps: their stored format, what GDI makes of them, and
// how each pressed picture relates to its up picture.
#include "dialog_template.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One row per bitmap resource: the name to look it up by, a label for failure traces, and its
// expected size in pixels.
struct ExpectedBitmap {
    LPCSTR name;
    const char* label;
    SIZE size;
};

// The first entry is found by integer id and the rest by string name; kPairs below pairs each name
// ending in 1 with the one ending in 2.
const ExpectedBitmap kBitmaps[] = {
    {MAKEINTRESOURCEA(IDB_BACKGROUND), "155", {140, 132}},
    {"EP1", "EP1", {128, 19}},
    {"EP2", "EP2", {128, 19}},
    {"PE1", "PE1", {128, 19}},
    {"PE2", "PE2", {128, 19}},
    {"C1", "C1", {29, 19}},
    {"C2", "C2", {29, 19}},
    {"CERRAR1", "CERRAR1", {48, 19}},
    {"CERRAR2", "CERRAR2", {48, 19}},
    {"VALOR1", "VALOR1", {46, 19}},
    {"VALOR2", "VALOR2", {46, 19}},
    {"LINK1", "LINK1", {127, 21}},
    {"LINK2", "LINK2", {127, 21}},
};

// Each button's pair, with the size in pixels of the control that shows it
// at the usual metrics (dialog base units 6 x 13): the picture is clipped
// to it.
struct ButtonPair {
    const char* up;
    const char* pressed;
    SIZE control;
};

const ButtonPair kPairs[] = {
    {"EP1", "EP2", {128, 21}},        {"PE1", "PE2", {128, 21}},      {"C1", "C2", {29, 21}},
    {"CERRAR1", "CERRAR2", {47, 21}}, {"VALOR1", "VALOR2", {45, 21}}, {"LINK1", "LINK2", {128, 21}},
};

// Returns the resource's bytes as stored: a BITMAPINFOHEADER, then the colour table, then the
// pixel rows. A missing resource throws, so the test fails with a message instead of reading null.
// size, when given, receives the byte count.
const BITMAPINFOHEADER& StoredHeader(LPCSTR name, DWORD* size = nullptr) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, name, RT_BITMAP);
    if (!found)
        throw std::runtime_error("bitmap missing");
    if (size)
        *size = SizeofResource(module, found);
    return *static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
}

// Pixels as GDI hands them to the program: 0x00RRGGBB, top row first.
class Pixels {
public:
    explicit Pixels(LPCSTR name) {
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (!bitmap)
            throw std::runtime_error("bitmap does not load");
        BITMAP description;
        GetObjectA(bitmap, sizeof description, &description);
        width_ = description.bmWidth;
        height_ = description.bmHeight;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width_;
        // A negative height asks GetDIBits for a top-down layout, so row 0 of pixels_ is the
        // picture's top row.
        info.bmiHeader.biHeight = -height_; // top row first
        info.bmiHeader.biPlanes = 1;
        // 32 bits with BI_RGB gives one DWORD per pixel with no row padding, so at(x, y) can index
        // y * width_ + x.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        pixels_.resize(static_cast<size_t>(width_) * height_);
        HDC screen = GetDC(nullptr);
        // Converts each pixel through the colour table into 0x00RRGGBB; the screen DC only serves
        // as the conversion context.
        GetDIBits(screen, bitmap, 0, height_, pixels_.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        DeleteObject(bitmap);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    DWORD at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;
};

// Counts each distinct colour; on a tie the smallest colour value wins, because the map is ordered
// and only a strictly larger count replaces best.
DWORD MostFrequentColour(const Pixels& image) {
    std::map<DWORD, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.at(x, y)];
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second)
            best = it;
    return best->first;
}

TEST(Bitmaps, AreStoredBottomUpUncompressedWithAFullColourTable) {
    for (const auto& expected : kBitmaps) {
        SCOPED_TRACE(expected.label);
        DWORD size = 0;
        const BITMAPINFOHEADER& header = StoredHeader(expected.name, &size);
        EXPECT_EQ(header.biSize, sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(header.biWidth, expected.size.cx);
        EXPECT_EQ(header.biHeight, expected.size.cy); // positive: bottom-up
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, 8);
        EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
        // For an 8-bit bitmap, both 0 and 256 mean a full table of 256 entries.
        EXPECT_TRUE(header.biClrUsed == 0 || header.biClrUsed == 256) << header.biClrUsed;
        // Each row is padded to a multiple of four bytes: a 46-pixel row at one byte per pixel
        // gives (46 + 3) & ~3 = 48.
        const DWORD stride = (expected.size.cx + 3) & ~3;
        // The resource holds the header, 256 four-byte entries and the padded rows and nothing
        // more: VALOR1 is 40 + 1024 + 48 * 19 = 1976 bytes.
        EXPECT_EQ(size,
                  sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + stride * expected.size.cy);
    }
}

TEST(Bitmaps, LoadAsEightBitSectionsWith256Colours) {
    for (const auto& expected : kBitmaps) {
        SCOPED_TRACE(expected.label);
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), expected.name,
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION section;
        ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmWidth, expected.size.cx);
        EXPECT_EQ(section.dsBm.bmHeight, expected.size.cy);
        EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, bitmap);
        RGBQUAD table[256];
        // An 8-bit section selected into a DC is expected to report all 256 entries of its colour
        // table.
        EXPECT_EQ(GetDIBColorTable(memory, 0, 256, table), 256u);
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(bitmap);
    }
}

// On a 256-colour display only the background's palette is realised; the
// buttons keep their colours because they use the same table.
TEST(Bitmaps, ShareTheBackgroundsColourTable) {
    const auto* background =
        reinterpret_cast<const BYTE*>(&StoredHeader(MAKEINTRESOURCEA(IDB_BACKGROUND)));
    for (const auto& expected : kBitmaps) {
        SCOPED_TRACE(expected.label);
        const auto* bitmap = reinterpret_cast<const BYTE*>(&StoredHeader(expected.name));
        // The colour table starts right after the header, so this compares all 1024 table bytes
        // with the background's.
        EXPECT_EQ(memcmp(bitmap + sizeof(BITMAPINFOHEADER), background + sizeof(BITMAPINFOHEADER),
                         256 * sizeof(RGBQUAD)),
                  0);
    }
}

TEST(Bitmaps, PressedPictureIsTheUpPictureMovedOneRightAndOneDown) {
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.pressed);
        const Pixels up(pair.up), pressed(pair.pressed);
        ASSERT_EQ(pressed.width(), up.width());
        ASSERT_EQ(pressed.height(), up.height());
        // The pressed picture's new left column and top row must match the up picture's top-left
        // pixel.
        const DWORD around = up.at(0, 0);
        int mismatches = 0;
        for (int y = 0; y < up.height(); ++y)
            for (int x = 0; x < up.width(); ++x) {
                // From x and y equal to 1 on, pressed pixel (x, y) must equal up pixel (x - 1, y -
                // 1), so the up picture's last column and row fall off the edge.
                const DWORD want = (x == 0 || y == 0) ? around : up.at(x - 1, y - 1);
                mismatches += pressed.at(x, y) != want;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

// What the label leaves uncovered shows the background's blue, so the
// picture's corners melt into the dialog behind them; and the label stays
// clear of the last column and row that the control shows, so that pressed
// it is still seen whole.
TEST(Bitmaps, UpPicturesLeaveTheBackgroundColourAroundTheLabel) {
    // The background's most common colour is taken as the field colour that the corners must
    // match.
    const DWORD field = MostFrequentColour(Pixels(MAKEINTRESOURCEA(IDB_BACKGROUND)));
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.up);
        const Pixels up(pair.up);
        // The last column seen is the smaller of picture and control: VALOR1 is 46 wide in a
        // 45-pixel control, so column 44 is checked, while LINK1 at 127 in 128 gives column 126.
        const int lastColumn = std::min<int>(up.width(), pair.control.cx) - 1;
        // Pictures 19 high in a control 21 high are checked at row 18; LINK1, 21 high, is checked
        // at row 20.
        const int lastRow = std::min<int>(up.height(), pair.control.cy) - 1;
        EXPECT_EQ(up.at(0, 0), field);
        for (int y = 0; y <= lastRow; ++y)
            EXPECT_EQ(up.at(lastColumn, y), field) << "row " << y;
        for (int x = 0; x <= lastColumn; ++x)
            EXPECT_EQ(up.at(x, lastRow), field) << "column " << x;
    }
}

// At the usual metrics the converter's client area is exactly one tile.
TEST(Bitmaps, BackgroundCoversTheConverterAtTheUsualMetrics) {
    const DialogTemplate converter = LoadDialogTemplate(GetModuleHandleA(nullptr), IDD_CONVERTER);
    const BITMAPINFOHEADER& background = StoredHeader(MAKEINTRESOURCEA(IDB_BACKGROUND));
    // Dialog units become pixels as x times base width over 4 and y times base height over 8, so
    // with 6 x 13 the template's width times 6/4 and height times 13/8 must equal the 140 by 132
    // bitmap.
    EXPECT_EQ(background.biWidth, MulDiv(converter.units.right, 6, 4));
    EXPECT_EQ(background.biHeight, MulDiv(converter.units.bottom, 13, 8));
}

} // namespace
