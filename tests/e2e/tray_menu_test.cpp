// The tray icon's right-click menu.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/screenshot.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_input.h"

namespace {

using TrayIconMenu = MonetrixTest;

// The menu's top-left corner is expected at the first icon's centre, taken before the menu opens.
TEST_F(TrayIconMenu, OpensAtTheCursorAndEscapeDismissesIt) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    const POINT cursor = FirstTrayIconCenter();
    HWND menu = OpenTrayMenu();
    ASSERT_TRUE(menu);
    RECT placed{};
    GetWindowRect(menu, &placed);
    EXPECT_EQ(cursor.x, placed.left);
    EXPECT_EQ(cursor.y, placed.top);
    // Captures the tray and the menu with 6 pixels around each, if a screenshot folder is set.
    SaveScreenshot("tray-menu", Union(AroundWindow(WineTrayWindow(), 6), AroundWindow(menu, 6)));

    // Escape must only close the menu: the converter stays hidden and the program keeps running.
    PressKeysUnderPointer("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
    EXPECT_FALSE(IsWindowVisible(Converter()));
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(TrayIconMenu, OpenItemShowsTheConverter) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_TRUE(OpenTrayMenu());
    PressKeysUnderPointer("Down Return");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
}

TEST_F(TrayIconMenu, AboutItemShowsAnInformationBoxNamingProductAndMaker) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_TRUE(OpenTrayMenu());
    PressKeysUnderPointer("Down Down Down Return"); // past "Abrir" and "Cerrar"
    HWND box = WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ("Monetrix", TextOf(box));
    // The text is searched rather than compared whole, so only the two names are required.
    EXPECT_NE(std::string::npos, MessageBoxText(box).find("Monetrix"));
    EXPECT_NE(std::string::npos, MessageBoxText(box).find("VELTRANO"));
    // The information must come as a plain message box, not as the dialog titled kAboutBoxTitle.
    EXPECT_FALSE(FindDialogTitled(ProcessId(), kAboutBoxTitle));
    PostClick(box, IDOK);
    // Waits for the box to be destroyed before checking that the program has not ended.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_FALSE(Program().HasEnded());
}

} // namespace
