// What mouse events over the icon do: the right-click menu driven for real
// (its keys pressed from inside its own loop), the left-press restore, and
// the events that do nothing. The application's main window records what it
// is sent.
#include "tray/system_tray.h"

#include "tests/support/delayed_action.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"
#include "tests/support/window_text.h"
#include "tests/tray/recording_main_window.h"
#include "tests/tray/shell_recorder.h"
#include "tests/tray/test_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;
constexpr UINT kIconId = 134;
// The menu must open with its top-left corner here, where RightClick puts the cursor.
constexpr POINT kCursor = {200, 150};

using Sent = std::vector<WPARAM>;

// Ends a menu or message box that the test failed to drive, so that a broken
// test fails instead of hanging.
void EndStuckLoops() {
    // This runs only if a test hangs. Posting IDCANCEL lets a box's own modal loop end it, just as
    // EndMenu ends a menu's loop.
    EndMenu();
    for (HWND window : ThreadWindows())
        if (IsDialog(window))
            PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
}

class TrayNotifyTest : public testing::Test {
protected:
    // The main window is also the icon's receiver. The recorder answers TRUE by default, so the
    // null icon is still added.
    TrayNotifyTest() {
        tray.CreateTrayIcon(&mainWindow, kCallbackMessage, "Monetrix de VELTRANO", nullptr,
                            kIconId);
    }

    // The notification, then whatever it left in the queue (a menu command
    // would be posted there).
    LRESULT Notify(WPARAM iconId, UINT mouseMessage) {
        // The handler is called directly so its result can be checked. The pump then delivers
        // anything a chosen item posted.
        const LRESULT result = tray.OnIconNotify(iconId, mouseMessage);
        PumpPendingMessages();
        return result;
    }
    LRESULT RightClick(std::vector<WPARAM> keys) {
        // The real cursor is moved, because the menu is placed at the cursor's position.
        SetCursorPos(kCursor.x, kCursor.y);
        // The keys must be queued before the notification, since the menu's modal loop runs inside
        // OnIconNotify.
        mainWindow.PressInNextMenu(std::move(keys));
        return Notify(kIconId, WM_RBUTTONUP);
    }

    // As the first member it exists before any loop starts. After kGiveUpMs it ends stuck menus
    // and boxes, so the test fails instead of hanging.
    DelayedAction unstick{kGiveUpMs, EndStuckLoops};
    MessageBoxAnswerer boxes;
    // It is declared before the tray, so it still records the removal the tray's destructor sends.
    ShellRecorder shell;
    CWinApp app{"Monetrix"};
    RecordingMainWindow mainWindow{app};
    // It is declared last, so it is destroyed first, while the main window and recorder still
    // exist.
    CSystemTray tray;
};

TEST_F(TrayNotifyTest, ANotificationForAnotherIconIsAnsweredWithZeroAndIgnored) {
    // 0x10000 | kIconId has the right low word, so this checks that the whole wParam is compared,
    // not just its low word.
    for (WPARAM otherId : {WPARAM(0), WPARAM(133), WPARAM(135), WPARAM(0x10000 | kIconId)}) {
        for (UINT mouse : {UINT(WM_LBUTTONDOWN), UINT(WM_RBUTTONUP)}) {
            EXPECT_EQ(Notify(otherId, mouse), 0) << otherId << " " << mouse;
        }
    }
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{});
    EXPECT_FALSE(mainWindow.LastMenu().shown);
}

TEST_F(TrayNotifyTest, ALeftPressBringsTheMainWindowForwardAndRestoresIt) {
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 600, 300, 20, 20, nullptr,
                                 nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    ASSERT_EQ(GetForegroundWindow(), other);

    // A result of 1 means the event was for this icon and was handled.
    EXPECT_EQ(Notify(kIconId, WM_LBUTTONDOWN), 1);

    EXPECT_EQ(mainWindow.SystemCommands(), Sent{SC_RESTORE});
    EXPECT_EQ(GetForegroundWindow(), mainWindow.m_hWnd);
    DestroyWindow(other);
}

TEST_F(TrayNotifyTest, OtherMouseEventsAreAnsweredWithOneAndDoNothing) {
    // Only a left press and a right release act. Every other event is still answered as handled.
    for (UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                       WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP}) {
        EXPECT_EQ(Notify(kIconId, mouse), 1) << mouse;
    }
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{});
    EXPECT_EQ(mainWindow.Commands(), Sent{});
    EXPECT_FALSE(mainWindow.LastMenu().shown);
}

TEST_F(TrayNotifyTest, TheMouseMessageIsTheLowWordOfTheNotification) {
    // The high word 0x7777 is ignored, and the low word alone is taken as the mouse message.
    EXPECT_EQ(tray.OnIconNotify(kIconId, MAKELPARAM(WM_LBUTTONDOWN, 0x7777)), 1);
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{SC_RESTORE});
}

TEST_F(TrayNotifyTest, TheMenuOpensAtTheCursorWithItsFirstItemAsDefault) {
    // Escape closes the menu at once, after the main window has read its position and default
    // item.
    EXPECT_EQ(RightClick({VK_ESCAPE}), 1);

    const MenuSeen& menu = mainWindow.LastMenu();
    ASSERT_TRUE(menu.shown);
    EXPECT_TRUE(menu.firstItemDefault);
    EXPECT_EQ(menu.defaultPosition, 0u);
    EXPECT_EQ(menu.topLeft.x, kCursor.x);
    EXPECT_EQ(menu.topLeft.y, kCursor.y);
}

struct MenuChoice {
    const char* name;
    std::vector<WPARAM> keys;
    Sent systemCommands;
};

void PrintTo(const MenuChoice& value, std::ostream* out) {
    *out << value.name;
}

class TrayMenuChoiceTest : public TrayNotifyTest, public testing::WithParamInterface<MenuChoice> {};

TEST_P(TrayMenuChoiceTest, BecomesASystemCommandAndNeverAMenuCommand) {
    EXPECT_EQ(RightClick(GetParam().keys), 1);

    ASSERT_TRUE(mainWindow.LastMenu().shown);
    // IsMenu fails on the recorded handle once the tray has destroyed the popup.
    EXPECT_FALSE(IsMenu(mainWindow.LastMenu().popup)) << "the menu outlived the click";
    EXPECT_EQ(mainWindow.SystemCommands(), GetParam().systemCommands);
    // The chosen item reaches the main window only as WM_SYSCOMMAND. No WM_COMMAND is left for the
    // pump to deliver.
    EXPECT_EQ(mainWindow.Commands(), Sent{});
    // These items must never open a message box.
    EXPECT_FALSE(boxes.Answered());
}

// The popup opens with nothing selected; Down skips the separators.
INSTANTIATE_TEST_SUITE_P(
    Choices, TrayMenuChoiceTest,
    testing::Values(MenuChoice{"Open", {VK_DOWN, VK_RETURN}, {SC_RESTORE}},
                    MenuChoice{"Close", {VK_DOWN, VK_DOWN, VK_RETURN}, {SC_CLOSE}},
                    MenuChoice{"DismissedWithEscape", {VK_ESCAPE}, {}}),
    [](const testing::TestParamInfo<MenuChoice>& info) { return info.param.name; });

TEST_F(TrayNotifyTest, AboutShowsAnInformationBoxNamingProductAndMaker) {
    // Three presses of Down, with the separators skipped, select About, the item after Close.
    EXPECT_EQ(RightClick({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}), 1);

    ASSERT_TRUE(boxes.Answered());
    EXPECT_FALSE(IsMenu(mainWindow.LastMenu().popup)) << "the menu outlived the click";
    EXPECT_NE(boxes.Text().find("Monetrix"), std::string::npos) << boxes.Text();
    EXPECT_NE(boxes.Text().find("VELTRANO"), std::string::npos) << boxes.Text();
    // The box must show the system's information icon.
    EXPECT_EQ(boxes.Icon(), LoadIconA(nullptr, IDI_INFORMATION));
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{});
    EXPECT_EQ(mainWindow.Commands(), Sent{});
}

TEST(TrayMenuMissing, ARightClickWithoutMenuOrPopupIsAnsweredWithZero) {
    ShellRecorder shell;
    CWinApp app{"Monetrix"};
    RecordingMainWindow mainWindow{app};
    // The icon id is also the menu's resource id here. One id names no menu, and the other names a
    // menu that has no popup.
    for (UINT iconId : {UINT(IDR_NO_SUCH_MENU), UINT(IDR_MENU_WITHOUT_POPUP)}) {
        CSystemTray tray;
        tray.CreateTrayIcon(&mainWindow, kCallbackMessage, "", nullptr, iconId);
        mainWindow.PressInNextMenu({VK_ESCAPE});
        // The handler returns 0 and opens nothing, so the queued Escape is never used.
        EXPECT_EQ(tray.OnIconNotify(iconId, WM_RBUTTONUP), 0) << iconId;
    }
    EXPECT_FALSE(mainWindow.LastMenu().shown);
}

// When the icon reports to the tray's own window, that window hands the
// callback message to OnIconNotify, through the virtual call.
class CountingTray : public CSystemTray {
public:
    // It records what the window procedure passes on, and 42 shows that its result comes back
    // unchanged.
    LRESULT OnIconNotify(WPARAM wParam, LPARAM lParam) override {
        notifications.push_back({wParam, lParam});
        return 42;
    }
    std::vector<std::pair<WPARAM, LPARAM>> notifications;
};

TEST(TrayOwnWindow, HandsTheCallbackMessageToTheVirtualHandler) {
    ShellRecorder shell;
    CountingTray tray;
    tray.CreateTrayIcon(nullptr, kCallbackMessage, "", nullptr, kIconId);

    // The tray had no parent, so the icon reports to the tray's own window, and the message goes
    // through that window's procedure.
    EXPECT_EQ(SendMessageA(tray.m_hWnd, kCallbackMessage, kIconId, WM_LBUTTONDOWN), 42);
    ASSERT_EQ(tray.notifications.size(), 1u);
    EXPECT_EQ(tray.notifications[0], std::make_pair(WPARAM(kIconId), LPARAM(WM_LBUTTONDOWN)));
}

TEST(TrayOwnWindow, RestoresTheMainWindowOnALeftPress) {
    ShellRecorder shell;
    CWinApp app{"Monetrix"};
    RecordingMainWindow mainWindow{app};
    CSystemTray tray;
    tray.CreateTrayIcon(nullptr, kCallbackMessage, "", nullptr, kIconId);

    // With the plain handler, the left press restores the application's main window even though
    // the icon reports to the tray's window.
    EXPECT_EQ(SendMessageA(tray.m_hWnd, kCallbackMessage, kIconId, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{SC_RESTORE});
}

TEST(TrayOwnWindow, LeavesOtherMessagesToTheDefaultProcessing) {
    ShellRecorder shell;
    CountingTray tray;
    tray.CreateTrayIcon(nullptr, kCallbackMessage, "", nullptr, kIconId);

    // WM_SETTEXT falls to default processing, which sets the window text. The override never sees
    // it.
    SendMessageA(tray.m_hWnd, WM_SETTEXT, 0, LPARAM("renamed"));
    char text[16] = "";
    GetWindowTextA(tray.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "renamed");
    EXPECT_TRUE(tray.notifications.empty());
}

} // namespace
