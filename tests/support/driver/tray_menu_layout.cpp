/*
 * Measures once where each command of the program's tray menu sits vertically, by loading the menu
 * from the executable as data and showing it on this thread; ItemCenter maps those offsets onto
 * the menu the program opened.
 */
#include "tests/support/driver/tray_menu_layout.h"

#include "res/resource.h"
#include "tests/support/delayed_action.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/windows_and_processes.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kMeasureDelayMs = 10;

// Only this thread's windows, so the menu shown here is found, not the program's.
HWND OpenMenuOfThisThread() {
    return FirstWindow(ThreadWindows(),
                       [](HWND window) { return IsWindowVisible(window) && IsPopupMenu(window); });
}
} // namespace

TrayMenuLayout::TrayMenuLayout() {
    HMODULE program =
        LoadLibraryExA(WindowsPathOf(MONETRIX_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HMENU loaded = LoadMenuA(program, MAKEINTRESOURCEA(IDR_TRAYMENU));
    HMENU popup = GetSubMenu(loaded, 0);
    EXPECT_TRUE(popup) << "no tray menu in " << MONETRIX_EXE;
    HWND owner =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // TrackPopupMenu runs its own modal loop, so the measuring runs from a thread timer inside it,
    // once the menu window is visible.
    DelayedAction measure(
        kMeasureDelayMs,
        [&] {
            RECT placed{};
            GetWindowRect(OpenMenuOfThisThread(), &placed);
            for (int i = 0; i < GetMenuItemCount(popup); ++i) {
                const UINT command = GetMenuItemID(popup, i); // -1 for a separator
                RECT item{};
                // Offsets from the menu window's top: with the menu at 300 and an item from 320 to
                // 340, {20, 40} is stored.
                if (command != UINT(-1) && GetMenuItemRect(nullptr, popup, UINT(i), &item))
                    m_items[command] = {item.top - placed.top, item.bottom - placed.top};
            }
            // Closing the menu ends TrackPopupMenu's loop below.
            EndMenu();
        },
        [] { return OpenMenuOfThisThread() != nullptr; });
    if (popup)
        TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr);
    EXPECT_TRUE(measure.HasRun()) << "the tray menu did not open in the test";
    DestroyWindow(owner);
    DestroyMenu(loaded);
    FreeLibrary(program);
}

POINT TrayMenuLayout::ItemCenter(HWND openMenu, UINT commandId) const {
    RECT placed{};
    GetWindowRect(openMenu, &placed);
    POINT center{(placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2};
    const auto item = m_items.find(commandId);
    if (item == m_items.end()) {
        ADD_FAILURE() << "no item " << commandId << " in the tray menu";
        return center;
    }
    // Only y uses the measurement and x stays the menu's middle: top 500 with {20, 40} gives y
    // 530.
    center.y = placed.top + (item->second.top + item->second.bottom) / 2;
    return center;
}
