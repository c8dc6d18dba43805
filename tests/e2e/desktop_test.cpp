// Monetrix on a person's desktop: a window manager frames and focuses its
// windows, and its icon docks in the desktop's own notification area. Real
// mouse clicks throughout. The desktop tier runs these in a session started
// with MONETRIX_DESKTOP=1.
#include "tests/e2e/on_a_desktop.h"
#include "tests/support/converter_window.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/screenshot.h"
#include "tests/support/driver/wine_tray.h"

namespace {

// Enough to catch a menu that opens only every other time.
constexpr int kMenuRounds = 4;

// The window manager's frame: X window properties it sets on the windows it
// manages.
std::string FrameExtentsOf(const char* titlePattern) {
    return RunOnXDisplay(
        ShellScript("xprop -id \"$(xdotool search --onlyvisible --name \"$1\" | head -n 1)\" "
                    "_NET_FRAME_EXTENTS",
                    {titlePattern}));
}

RECT WholeScreen() {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TEST_F(OnADesktop, IconDocksInTheDesktopsTrayAndALeftClickShowsTheFramedConverter) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    EXPECT_TRUE(IsWindowVisible(DockedTrayIcon()));
    const HWND wineTray = WineTrayWindow();
    EXPECT_FALSE(wineTray && IsWindowVisible(wineTray)) << "Wine's own tray came up";

    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    EXPECT_NE(std::string::npos, FrameExtentsOf(kConverterTitlePattern).find(" = "))
        << "the window manager does not frame the converter";
    EXPECT_EQ("1992.00", Convert("12", IDC_TO_PESETAS));
    SetAmount("");
    SaveScreenshot("desktop", WholeScreen());
}

TEST_F(OnADesktop, RightClickOpensTheMenuEveryTimeAlsoOverTheConverter) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    for (int round = 1; round <= kMenuRounds; ++round) {
        SCOPED_TRACE("converter hidden, round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(Choose(IDM_TRAY_OPEN));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
        ASSERT_NO_FATAL_FAILURE(HideWithItsCloseButton());
    }
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    for (int round = 1; round <= kMenuRounds; ++round) {
        SCOPED_TRACE("converter shown, round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(Choose(IDM_TRAY_OPEN));
        EXPECT_TRUE(IsWindowVisible(Converter()));
    }
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(OnADesktop, AboutBoxFromTheMenuClosesOnAClickOnOk) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(Choose(IDM_TRAY_ABOUT));
    HWND box = WaitForMessageBox();
    ASSERT_TRUE(box);
    ClickAt(CenterOf(GetDlgItem(box, IDOK)), MouseButton::Left);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box ignores the click";
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(OnADesktop, CloseItemEndsTheProgramAndTheIconLeavesTheTray) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(Choose(IDM_TRAY_CLOSE));
    EXPECT_TRUE(WaitForProgramEnd());
    EXPECT_TRUE(WaitUntil([] { return DockedTrayIcon() == nullptr; }));
}

} // namespace
