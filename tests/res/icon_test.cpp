// Icon group 128: a 32 x 32 and a 16 x 16 image in sixteen colours, both
// found by the loader at the sizes the shell asks for.
#include <windows.h>

#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#pragma pack(push, 2)
// One entry of a group icon directory as stored in a resource: 14 bytes with 2-byte packing,
// ending in the RT_ICON id of the image rather than a file offset.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
    WORD id;
};
// A 6-byte header followed directly by the entries; the array is declared with one element and
// read up to count.
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
    GroupIconEntry entries[1];
};
#pragma pack(pop)

// Returns nullptr when the module has no such resource.
const BYTE* ResourceBytes(LPCSTR name, LPCSTR type) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, name, type);
    return found ? static_cast<const BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
}

const GroupIconHeader& IconGroup() {
    return *reinterpret_cast<const GroupIconHeader*>(
        ResourceBytes(MAKEINTRESOURCEA(IDR_MAINFRAME), RT_GROUP_ICON));
}

// Sizes in the order the entries are stored in the directory, so kSizes[i] goes with entries[i].
const int kSizes[] = {32, 16};

TEST(Icon, GroupHolds32And16PixelImagesInSixteenColours) {
    const GroupIconHeader& group = IconGroup();
    // Type 1 marks an icon directory, as opposed to a cursor directory.
    EXPECT_EQ(group.type, 1);
    ASSERT_EQ(group.count, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const GroupIconEntry& entry = group.entries[i];
        EXPECT_EQ(entry.width, kSizes[i]);
        EXPECT_EQ(entry.height, kSizes[i]);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.planes, 1);
        // Sixteen colours means 4 bits per pixel in one plane.
        EXPECT_EQ(entry.bitCount, 4);

        // An RT_ICON image starts with a BITMAPINFOHEADER.
        const auto* image = reinterpret_cast<const BITMAPINFOHEADER*>(
            ResourceBytes(MAKEINTRESOURCEA(entry.id), RT_ICON));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->biWidth, kSizes[i]);
        EXPECT_EQ(image->biHeight, 2 * kSizes[i]); // colour rows, then the mask
        EXPECT_EQ(image->biBitCount, 4);
        EXPECT_EQ(image->biCompression, static_cast<DWORD>(BI_RGB));
    }
}

TEST(Icon, LoaderPicksTheImageOfEachSize) {
    const auto* group = reinterpret_cast<const BYTE*>(&IconGroup());
    for (int i = 0; i < 2; ++i) {
        const int size = kSizes[i];
        SCOPED_TRACE("size " + std::to_string(size));
        // Picks, from the directory bytes, the image that best fits the requested size; TRUE asks
        // for an icon and 0 uses the default colour flags.
        EXPECT_EQ(LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group), TRUE, size, size, 0),
                  IconGroup().entries[i].id);

        HICON icon = static_cast<HICON>(LoadImageA(
            GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info;
        // GetIconInfo hands back bitmaps that the caller owns, which is why both are deleted
        // below.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour;
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        // The mask is a separate bitmap here, so the colour bitmap's height is the icon size
        // rather than twice it.
        EXPECT_EQ(colour.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(Icon, LoadsByIdAsTheDialogLoadsIt) {
    // Loads by the same ordinal that the about box's icon control names in its template.
    EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)), nullptr);
}

} // namespace
