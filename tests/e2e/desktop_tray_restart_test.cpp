// The desktop's tray restarts, as a panel does after a crash or a change of
// its settings. Wine docks the coin in the new tray by itself; there it must
// answer real clicks as before: a left click shows the converter, a right
// click opens the menu.
#include "tests/e2e/on_a_desktop.h"
#include "tests/support/driver/wine_tray.h"

#include "resource.h"

#include <string>

namespace {

// tools/desktop-tray.sh, as the session gives it: start or stop.
void DesktopTray(const std::string& command) {
    RunOnXDisplay(ShellScript("\"$MONETRIX_DESKTOP_TRAY\" \"$1\"", {command}));
}

bool WineTrayShown() {
    const HWND tray = WineTrayWindow();
    return tray && IsWindowVisible(tray);
}

using DesktopTrayRestart = OnADesktop;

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
    ASSERT_NO_FATAL_FAILURE(HideWithItsCloseButton());
    ASSERT_NO_FATAL_FAILURE(Choose(IDM_TRAY_OPEN));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
}

} // namespace
