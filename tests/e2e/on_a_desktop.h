#pragma once
// Base of the desktop tier's tests: the end-to-end fixture on a display with
// a window manager and a tray of its own (a session started with
// MONETRIX_DESKTOP=1). Only the mouse there: keys go where the window
// manager puts the focus, and a person uses the mouse on a tray icon.

#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/tray_menu_layout.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"

#include "resource.h"

#include <optional>

class OnADesktop : public MonetrixTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MonetrixTest::SetUp());
        ASSERT_TRUE(OnDesktop()) << "run in a session with MONETRIX_DESKTOP=1";
        m_menuLayout.emplace(); // before the program opens its own menu
    }

    // A click on the item of the tray menu with that command.
    void Choose(UINT command) {
        HWND menu = OpenTrayMenu();
        ASSERT_TRUE(menu) << "no menu";
        ClickAt(m_menuLayout->ItemCenter(menu, command), MouseButton::Left);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); })) << "menu stayed";
    }

    void HideWithItsCloseButton() {
        ClickAt(CenterOf(GetDlgItem(Converter(), IDC_CLOSE)), MouseButton::Left);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Converter()); }));
    }

private:
    std::optional<TrayMenuLayout> m_menuLayout;
};
