// The tray icon's right-click menu.
#include "tests/e2e/monetrix_test.h"
#include "tests/e2e/process_windows.h"
#include "tests/e2e/screenshot.h"
#include "tests/e2e/wine_tray.h"

namespace {

using TrayIconMenu = MonetrixTest;

TEST_F(TrayIconMenu, OpensAtTheCursorAndEscapeDismissesIt) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    const POINT cursor = FirstTrayIconCenter();
    HWND menu = OpenTrayMenu();
    ASSERT_TRUE(menu);
    RECT placed{};
    GetWindowRect(menu, &placed);
    EXPECT_EQ(cursor.x, placed.left);
    EXPECT_EQ(cursor.y, placed.top);
    SaveScreenshot("tray-menu", Union(AroundWindow(WineTrayWindow(), 6), AroundWindow(menu, 6)));

    {
        HWND fg = GetForegroundWindow();
        DWORD pid = 0;
        GetWindowThreadProcessId(fg, &pid);
        char cls[64] = "";
        GetClassNameA(fg, cls, 64);
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(menu, nullptr), &info);
        printf("fg %p pid %lu (monetrix %lu) class %s; converter %p menu %p; gti active %p focus "
               "%p owner %p flags %lx\n",
               (void*)fg, pid, ProcessId(), cls, (void*)Converter(), (void*)menu,
               (void*)info.hwndActive, (void*)info.hwndFocus, (void*)info.hwndMenuOwner,
               info.flags);
        printf("prop %p\n", GetPropA(menu, "__wine_x11_whole_window"));
    }
    PressKeysInTrayMenu("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
    EXPECT_FALSE(IsWindowVisible(Converter()));
    EXPECT_FALSE(Program().HasEnded());
}

TEST_F(TrayIconMenu, OpenItemShowsTheConverter) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_TRUE(OpenTrayMenu());
    PressKeysInTrayMenu("Down Return");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Converter()) != FALSE; }));
}

TEST_F(TrayIconMenu, AboutItemShowsAnInformationBoxNamingProductAndMaker) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray()); // the menu works over the shown converter too
    ASSERT_TRUE(OpenTrayMenu());
    PressKeysInTrayMenu("Down Down Down Return"); // past "Abrir" and "Cerrar"
    HWND box = WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ("Monetrix", TextOf(box));
    EXPECT_NE(std::string::npos, MessageBoxText(box).find("Monetrix"));
    EXPECT_NE(std::string::npos, MessageBoxText(box).find("VELTRANO"));
    EXPECT_FALSE(FindDialogTitled(ProcessId(), kAboutBoxTitle));
    PostClick(box, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_FALSE(Program().HasEnded());
}

} // namespace
