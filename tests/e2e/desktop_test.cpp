// Monetrix on a person's desktop: a window manager frames and focuses its
// windows, and its icon docks in the desktop's own notification area. Real
// mouse clicks throughout. The desktop tier runs these in a session started
// with MONETRIX_DESKTOP=1.
#include "tests/support/converter_window.h"
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/screenshot.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"

#include "resource.h"

namespace {

// Enough to catch a menu that opens only every other time.
constexpr int kMenuRounds = 4;

enum class TrayItem { Open, Close, About };

// The menu holds its three items with a separator between each two: the
// middle one is centred, and a sixth of the height from either end is well
// inside the outer ones.
POINT PointOn(HWND menu, TrayItem item) {
    RECT placed{};
    GetWindowRect(menu, &placed);
    const int height = placed.bottom - placed.top;
    const int sixths = item == TrayItem::Open ? 1 : item == TrayItem::Close ? 3 : 5;
    return {(placed.left + placed.right) / 2, placed.top + height * sixths / 6};
}

// Only the mouse here: keys go where the window manager puts the focus,
// and a person uses the mouse on a tray icon.
class OnADesktop : public MonetrixTest {
protected:
    void SetUp() override {
        MonetrixTest::SetUp();
        ASSERT_TRUE(OnDesktop()) << "run in a session with MONETRIX_DESKTOP=1";
    }

    void Choose(TrayItem item) {
        HWND menu = OpenTrayMenu();
        ASSERT_TRUE(menu) << "no menu";
        ClickAt(PointOn(menu, item), MouseButton::Left);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); })) << "menu stayed";
    }

    void HideWithItsCloseButton() {
        ClickAt(CenterOf(GetDlgItem(Converter(), IDC_CLOSE)), MouseButton::Left);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Converter()); }));
    }
};

// The window manager's frame: X window properties it sets on the windows it
// manages.
std::string FrameExtentsOf(const char* titlePattern) {
    return RunOnXDisplay(std::string("xprop -id $(xdotool search --onlyvisible --name '") +
                         titlePattern + "' | head -n 1) _NET_FRAME_EXTENTS");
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
        ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Open));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
        ASSERT_NO_FATAL_FAILURE(HideWithItsCloseButton());
    }
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    for (int round = 1; round <= kMenuRounds; ++round) {
        SCOPED_TRACE("converter shown, round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Open));
        EXPECT_TRUE(IsWindowVisible(Converter()));
    }
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(OnADesktop, AboutBoxFromTheMenuClosesOnAClickOnOk) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::About));
    HWND box = WaitForMessageBox();
    ASSERT_TRUE(box);
    ClickAt(CenterOf(GetDlgItem(box, IDOK)), MouseButton::Left);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box ignores the click";
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(OnADesktop, CloseItemEndsTheProgramAndTheIconLeavesTheTray) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Close));
    EXPECT_TRUE(WaitForProgramEnd());
    EXPECT_TRUE(WaitUntil([] { return DockedTrayIcon() == nullptr; }));
}

} // namespace
