// The shell broadcasts "TaskbarCreated": after a restart that lost every
// icon, or with the icon still there. The tray adds its icon whenever it is
// wanted, and ends by removing whatever the shell may hold, seen through the
// layer's seam with a shell that answers as a real one does.
#include "tray/system_tray.h"

#include "platform/app.h"
#include "tests/tray/scripted_shell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;
constexpr UINT kIconId = 134;
constexpr char kTip[] = "Monetrix de VELTRANO";

using Messages = std::vector<DWORD>;

// The icon's receiver, as the converter is: a plain top-level window.
class ParentWindow : public CWnd {
public:
    ParentWindow() {
        CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    }
};

bool SameRecord(const NOTIFYICONDATAA& a, const NOTIFYICONDATAA& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class TrayRestartTest : public testing::Test {
protected:
    TrayRestartTest() {
        tray.emplace();
        tray->CreateTrayIcon(&parent, kCallbackMessage, kTip, LoadIconA(nullptr, IDI_APPLICATION),
                             kIconId);
    }

    void ShellRestarts() {
        shell.LoseIcons();
        ScriptedShell::Broadcast();
    }

    ScriptedShell shell;
    ParentWindow parent;
    std::optional<CSystemTray> tray;
};

TEST_F(TrayRestartTest, AddsTheIconOnceMoreWithTheSameRecord) {
    ASSERT_EQ(shell.Messages(), Messages{NIM_ADD});
    ShellRestarts();

    ASSERT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_ADD}));
    EXPECT_TRUE(SameRecord(shell.Requests()[1].record, shell.Requests()[0].record));
    EXPECT_TRUE(tray->IsInTray());
    EXPECT_EQ(shell.IconCount(), 1);
}

TEST_F(TrayRestartTest, AnIconTakenOutStaysOut) {
    tray->DeleteTrayIcon();
    ShellRestarts();
    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_DELETE}));
    EXPECT_FALSE(tray->IsInTray());
}

// Any program may broadcast it, and shells do on other occasions too; the
// icon must still count as held, or a real restart later would lose it.
TEST_F(TrayRestartTest, ABroadcastWithTheIconStillThereKeepsItAndARealRestartBringsItBack) {
    ScriptedShell::Broadcast();
    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_ADD, NIM_MODIFY}));
    EXPECT_TRUE(tray->IsInTray());
    EXPECT_EQ(shell.IconCount(), 1);

    ShellRestarts();
    EXPECT_TRUE(tray->IsInTray());
    EXPECT_EQ(shell.IconCount(), 1);

    tray.reset();
    EXPECT_EQ(shell.Messages().back(), DWORD(NIM_DELETE));
    EXPECT_EQ(shell.IconCount(), 0);
}

// The icon is still wanted after a refused addition, and comes back with the
// next broadcast.
TEST_F(TrayRestartTest, ARefusedAdditionIsTriedAgainAtTheNextBroadcast) {
    shell.Ready(false);
    ShellRestarts();
    EXPECT_FALSE(tray->IsInTray());

    shell.Ready(true);
    ScriptedShell::Broadcast();

    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_ADD, NIM_MODIFY, NIM_ADD}));
    EXPECT_TRUE(tray->IsInTray());
    EXPECT_EQ(shell.IconCount(), 1);
}

// The shell may hold an icon whose addition it refused: it timed out.
TEST_F(TrayRestartTest, AnIconWhoseAdditionTimedOutIsFoundInPlaceAndRemovedAtTheEnd) {
    shell.LoseIcons();
    shell.TimeOutNextAddition();
    ScriptedShell::Broadcast();
    EXPECT_TRUE(tray->IsInTray());
    EXPECT_EQ(shell.IconCount(), 1);

    tray.reset();
    EXPECT_EQ(shell.IconCount(), 0);
}

// A refused answer does not prove the shell holds nothing.
TEST_F(TrayRestartTest, ARefusedAdditionIsStillRemovedAtTheEnd) {
    shell.Ready(false);
    ShellRestarts();
    tray.reset();

    EXPECT_EQ(shell.Messages(), (Messages{NIM_ADD, NIM_ADD, NIM_MODIFY, NIM_DELETE}));
}

} // namespace
