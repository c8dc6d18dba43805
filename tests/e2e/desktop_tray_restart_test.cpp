// The desktop's tray restarts, as a panel does after a crash or a change of
// its settings. Wine docks the coin in the new tray by itself; there it must
// answer real clicks as before: a left click shows the converter, a right
// click opens the menu.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"

#include "resource.h"

#include <string>

namespace {

// tools/desktop-tray.sh, as the session gives it: start or stop.
void DesktopTray(const std::string& command) {
    RunOnXDisplay("$MONETRIX_DESKTOP_TRAY " + command);
}

bool WineTrayShown() {
    const HWND tray = WineTrayWindow();
    return tray && IsWindowVisible(tray);
}

// The first of the menu's three items, "Abrir Monetrix", in its top sixth.
POINT OnTheOpenItem(HWND menu) {
    RECT placed{};
    GetWindowRect(menu, &placed);
    return {(placed.left + placed.right) / 2, placed.top + (placed.bottom - placed.top) / 6};
}

class DesktopTrayRestart : public MonetrixTest {
protected:
    void SetUp() override {
        MonetrixTest::SetUp();
        ASSERT_TRUE(OnDesktop()) << "run in a session with MONETRIX_DESKTOP=1";
    }
};

TEST_F(DesktopTrayRestart, TheCoinDocksInTheNewTrayAndAnswersClicksThere) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));

    DesktopTray("stop");
    ASSERT_TRUE(WaitUntil(WineTrayShown)) << "Wine did not keep the coin in a tray of its own";
    DesktopTray("start");
    ASSERT_TRUE(WaitUntil([] { return !WineTrayShown(); })) << "the coin did not dock again";
    // For a moment, while the new tray settles, Wine may hold the icon twice.
    ASSERT_TRUE(WaitUntil([] { return TrayIconCount() == 1 && DockedIconTakesClicks(); }))
        << TrayIconCount() << " icons; the docked coin takes no clicks";

    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    ClickAt(CenterOf(GetDlgItem(Converter(), IDC_CLOSE)), MouseButton::Left);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Converter()); }));

    const HWND menu = OpenTrayMenu();
    ASSERT_TRUE(menu) << "no menu";
    ClickAt(OnTheOpenItem(menu), MouseButton::Left);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
}

} // namespace
