// The retry timer: an icon the shell refused, at start or after a restart, is
// tried again a few times on the tray's own timer, until it is in, the tries
// are used up, the icon is no longer wanted or its receiver is gone. A main
// window hidden while the icon was there is shown once the tries are used up
// without it. Quick schedules stand in for the program's minute.
#include "tray/system_tray.h"

#include "tests/support/pump_messages.h"
#include "tests/tray/recording_main_window.h"
#include "tests/tray/scripted_shell.h"
#include "tray/retry_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;
constexpr UINT kIconId = 134;
constexpr TrayRetrySchedule kQuickRetries = {10, 3};
// Long enough for every retry of the quick schedule several times over.
constexpr DWORD kLongerThanTheRetries = 300;

using Messages = std::vector<DWORD>;
using Sent = std::vector<WPARAM>;

// One refused try: NIM_ADD, then NIM_MODIFY in case the icon is there.
const Messages kRefusedTry{NIM_ADD, NIM_MODIFY};

Messages Repeated(const Messages& messages, UINT times) {
    Messages all;
    for (UINT time = 0; time < times; ++time)
        all.insert(all.end(), messages.begin(), messages.end());
    return all;
}

void PumpFor(DWORD ms) {
    PumpMessagesUntil([] { return false; }, ms);
}

class TrayRetryTest : public testing::Test {
protected:
    TrayRetryTest() : m_replaced(SetTrayRetrySchedule(kQuickRetries)) {}
    ~TrayRetryTest() override { SetTrayRetrySchedule(m_replaced); }

    void CreateIcon() {
        tray.CreateTrayIcon(&mainWindow, kCallbackMessage, "Monetrix de VELTRANO", nullptr,
                            kIconId);
    }
    // To the tray's own window, which alone answers it.
    void ShellBroadcasts() {
        SendMessageA(tray.m_hWnd, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    }

    ScriptedShell shell;
    CWinApp app{"Monetrix"};
    // The converter's part: the main window and the icon's receiver.
    RecordingMainWindow mainWindow{app};
    CSystemTray tray;

private:
    TrayRetrySchedule m_replaced;
};

TEST_F(TrayRetryTest, AnIconRefusedAtStartArrivesByTheTimerOnceTheShellTakesIt) {
    shell.Ready(false);
    CreateIcon();
    ASSERT_FALSE(tray.IsInTray());
    // One retry refused as well, then the shell is ready.
    ASSERT_TRUE(PumpMessagesUntil([&] { return shell.Messages().size() >= 4; }));
    shell.Ready(true);

    ASSERT_TRUE(PumpMessagesUntil([&] { return tray.IsInTray() != FALSE; }));
    EXPECT_EQ(shell.IconCount(), 1);
    EXPECT_EQ(shell.Messages().back(), DWORD(NIM_ADD));

    const std::size_t sentOnceIn = shell.Requests().size();
    PumpFor(kLongerThanTheRetries);
    EXPECT_EQ(shell.Requests().size(), sentOnceIn) << "the timer went on with the icon in";
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{});
}

TEST_F(TrayRetryTest, AnIconRefusedAtStartArrivesByABroadcastAndTheTimerStops) {
    shell.Ready(false);
    CreateIcon();
    shell.Ready(true);
    ShellBroadcasts();
    ASSERT_TRUE(tray.IsInTray());

    PumpFor(kLongerThanTheRetries);
    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_MODIFY, NIM_ADD}));
    EXPECT_EQ(shell.IconCount(), 1);
}

TEST_F(TrayRetryTest, AnAdditionThatTimedOutIsFoundInPlaceWithoutRetries) {
    shell.TimeOutNextAddition();
    CreateIcon();
    EXPECT_TRUE(tray.IsInTray());

    PumpFor(kLongerThanTheRetries);
    EXPECT_EQ(shell.Messages(), kRefusedTry);
    EXPECT_EQ(shell.IconCount(), 1);
}

// A hidden main window could be shown only from the icon; a shown one is
// left as it is.
struct LostIconCase {
    const char* name;
    bool mainWindowHidden;
    Sent systemCommands;
};

void PrintTo(const LostIconCase& value, std::ostream* out) {
    *out << value.name;
}

class TrayLostIconTest : public TrayRetryTest, public testing::WithParamInterface<LostIconCase> {};

TEST_P(TrayLostIconTest, EveryRetryRefusedAfterARestart) {
    CreateIcon();
    ASSERT_TRUE(tray.IsInTray());
    if (GetParam().mainWindowHidden)
        mainWindow.ShowWindow(SW_HIDE);

    shell.LoseIcons();
    shell.Ready(false);
    ShellBroadcasts();
    const Messages refusedToTheEnd = Repeated(kRefusedTry, 1 + kQuickRetries.tries);
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return shell.Messages().size() > refusedToTheEnd.size(); }));
    PumpFor(kLongerThanTheRetries);

    Messages expected{NIM_ADD};
    expected.insert(expected.end(), refusedToTheEnd.begin(), refusedToTheEnd.end());
    EXPECT_EQ(shell.Messages(), expected);
    EXPECT_EQ(mainWindow.SystemCommands(), GetParam().systemCommands);
    EXPECT_FALSE(tray.IsInTray());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, TrayLostIconTest,
                         testing::Values(LostIconCase{"Hidden", true, {SC_RESTORE}},
                                         LostIconCase{"Shown", false, {}}),
                         [](const testing::TestParamInfo<LostIconCase>& info) {
                             return info.param.name;
                         });

TEST_F(TrayRetryTest, StopsWhenTheIconIsDeleted) {
    shell.Ready(false);
    CreateIcon();
    tray.DeleteTrayIcon();

    PumpFor(kLongerThanTheRetries);
    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_MODIFY, NIM_DELETE}));
}

// The converter is destroyed when its modal loop ends; the tray lives on
// until the converter object goes, through the goodbye box's loop.
TEST_F(TrayRetryTest, StopsOnceTheIconsReceiverIsGone) {
    mainWindow.ShowWindow(SW_HIDE);
    shell.Ready(false);
    CreateIcon();
    mainWindow.DestroyWindow();

    PumpFor(kLongerThanTheRetries);
    EXPECT_EQ(shell.Messages(), kRefusedTry);
    EXPECT_EQ(mainWindow.SystemCommands(), Sent{});

    ShellBroadcasts();
    EXPECT_EQ(shell.Messages(), kRefusedTry) << "added for a window that is gone";
}

} // namespace
