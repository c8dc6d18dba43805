// Tray menu 134: the popup that the tray icon opens, item by item.
#include <windows.h>

#include "resource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// What one menu item reports: its MFT_ type bits, its command id and its text.
struct ItemSeen {
    UINT type;
    UINT id;
    std::string text;
};

// Reads the item at a zero-based position (TRUE selects by position, not by command id) into a
// 128-byte buffer, so longer text is cut. The buffer starts empty, so an item that writes no text,
// such as a separator, reads as empty. A position with no item throws, so reading past the end
// fails the test instead of comparing leftovers.
ItemSeen ReadItem(HMENU menu, UINT position) {
    char text[128] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    if (!GetMenuItemInfoA(menu, position, TRUE, &info))
        throw std::runtime_error("no menu item");
    return {info.fType, info.wID, text};
}

class TrayMenu : public testing::Test {
protected:
    void SetUp() override {
        // Loads IDR_TRAYMENU from the test executable itself, so the menu resource must be linked
        // into the test binary.
        menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAYMENU));
        ASSERT_NE(menu, nullptr);
    }
    // DestroyMenu also frees the popup that GetSubMenu returns, so no test frees it.
    void TearDown() override { DestroyMenu(menu); }

    HMENU menu = nullptr;
};

TEST_F(TrayMenu, HasOnePopupTitledMonetrix) {
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    EXPECT_EQ(ReadItem(menu, 0).text, "Monetrix");
    EXPECT_NE(GetSubMenu(menu, 0), nullptr);
}

TEST_F(TrayMenu, PopupHoldsOpenCloseAndAboutBetweenSeparators) {
    struct Expected {
        bool separator;
        UINT id;
        const char* text;
    };
    const Expected expected[] = {
        {false, IDM_TRAY_OPEN, "Abrir Monetrix"},      {true, 0, ""},
        {false, IDM_TRAY_CLOSE, "Cerrar Monetrix"},    {true, 0, ""},
        {false, IDM_TRAY_ABOUT, "Acerca de Monetrix"},
    };
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_EQ(GetMenuItemCount(popup), 5);
    // Positions 0 to 4 match the five expected entries; the assertion above stops the loop from
    // reading an item that is not there.
    for (UINT position = 0; position < 5; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        const ItemSeen item = ReadItem(popup, position);
        // A separator is recognised by its MFT_SEPARATOR bit, and it is expected to have id 0 and
        // empty text.
        EXPECT_EQ((item.type & MFT_SEPARATOR) != 0, expected[position].separator);
        EXPECT_EQ(item.id, expected[position].id);
        EXPECT_EQ(item.text, expected[position].text);
    }
}

} // namespace
