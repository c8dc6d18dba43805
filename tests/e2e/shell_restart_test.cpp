// The shell restarts, as Explorer does on Windows after a crash or an update:
// it has lost every icon and broadcasts "TaskbarCreated" to all top-level
// windows. Wine's tray stands in for that shell: the test takes the
// program's icon out through Shell_NotifyIcon, as the restarting shell
// loses it, and broadcasts the message as the shell does. Shells and other
// programs broadcast it without a restart too, with the icon still there.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/waits.h"
#include "tests/support/windows_and_processes.h"

#include "resource.h"

#include <shellapi.h>

#include <string>

namespace {

constexpr char kTooltipClass[] = "tooltips_class32";
// Away from the tray and from where the program's windows appear.
constexpr POINT kPointerAway = {900, 700};

HWND VisibleTooltip() {
    return FirstWindow(TopLevelWindows(), [](HWND window) {
        return IsWindowVisible(window) && ClassOf(window) == kTooltipClass;
    });
}

class ShellRestart : public MonetrixTest {
protected:
    // The icon as the program added it: the converter receives its
    // notifications, and its id is the tray menu's.
    void ShellLosesTheIcon() {
        NOTIFYICONDATAA record{};
        record.cbSize = NOTIFYICONDATAA_V1_SIZE;
        record.hWnd = Converter();
        record.uID = IDR_TRAYMENU;
        ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &record)) << "no such icon";
        ASSERT_TRUE(WaitUntil([] { return TrayIconCount() == 0; }));
    }

    // Returns once every window has handled it.
    static void ShellBroadcastsTaskbarCreated() {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0,
                            SMTO_ABORTIFHUNG, kAnswerMs, &ignored);
    }

    // What the tray shows while the pointer rests on the icon. It comes to
    // rest in two moves: Wine's tray, shown again with the icon, starts no
    // tooltip on the first motion over it.
    std::string TooltipOfTheIcon() {
        POINT onTheIcon = FirstTrayIconCenter();
        MovePointerTo(onTheIcon);
        ++onTheIcon.x;
        MovePointerTo(onTheIcon);
        HWND tooltip = nullptr;
        const bool shown = WaitUntil([&] { return (tooltip = VisibleTooltip()) != nullptr; });
        EXPECT_TRUE(shown) << "no tooltip while the pointer rests on the icon";
        const std::string text = shown ? TextOf(tooltip) : "";
        MovePointerTo(kPointerAway);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(tooltip); }));
        return text;
    }
};

// Twice over: after the first time the program must still know that its
// icon is in the tray, or the second restart would lose it for good.
TEST_F(ShellRestart, TheIconComesBackOnceWithItsTooltipAndStillShowsTheConverter) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        ASSERT_NO_FATAL_FAILURE(ShellLosesTheIcon());
        ShellBroadcastsTaskbarCreated();
        ASSERT_TRUE(WaitUntil([] { return TrayIconCount() > 0; })) << "the icon did not come back";
        EXPECT_EQ(1, TrayIconCount());
    }
    EXPECT_EQ("Monetrix de VELTRANO", TooltipOfTheIcon());
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
}

// Any program may broadcast it, and shells do without a restart: the icon is
// still there, and must still count as held, or the next real restart would
// lose it for good.
TEST_F(ShellRestart, ABroadcastWithTheIconInPlaceKeepsOneIconThatARealRestartBringsBack) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ShellBroadcastsTaskbarCreated();
    EXPECT_EQ(1, TrayIconCount());
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    PostClick(Converter(), IDC_CLOSE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Converter()); })) << "\"Cerrar\"";

    ASSERT_NO_FATAL_FAILURE(ShellLosesTheIcon());
    ShellBroadcastsTaskbarCreated();
    ASSERT_TRUE(WaitUntil([] { return TrayIconCount() > 0; })) << "the icon did not come back";
    EXPECT_EQ(1, TrayIconCount());

    ASSERT_TRUE(OpenTrayMenu());
    PressKeysUnderPointer("Down Down Return"); // "Cerrar Monetrix"
    EXPECT_TRUE(WaitForProgramEnd());
    EXPECT_TRUE(WaitUntil([] { return TrayIconCount() == 0; })) << "an icon was left behind";
}

} // namespace
