// The shell restarts and has lost every icon: its "TaskbarCreated" broadcast
// makes the tray add its icon again, seen through the layer's seam.
#include "tray/system_tray.h"

#include "platform/app.h"
#include "tests/tray/shell_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;
constexpr UINT kIconId = 134;
constexpr char kTip[] = "Monetrix de VELTRANO";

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

    // As the shell sends it: to every top-level window of the thread, the
    // icon's receiver and the tray's own window among them.
    void ShellRestarts() { EnumThreadWindows(GetCurrentThreadId(), SendTaskbarCreated, 0); }

    static BOOL CALLBACK SendTaskbarCreated(HWND window, LPARAM) {
        SendMessageA(window, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
        return TRUE;
    }

    ShellRecorder shell;
    ParentWindow parent;
    std::optional<CSystemTray> tray;
};

TEST_F(TrayRestartTest, AddsTheIconOnceMoreWithTheSameRecord) {
    ASSERT_EQ(shell.Requests().size(), 1u);
    ShellRestarts();

    ASSERT_EQ(shell.Requests().size(), 2u);
    EXPECT_EQ(shell.Requests()[1].message, DWORD(NIM_ADD));
    EXPECT_TRUE(SameRecord(shell.Requests()[1].record, shell.Requests()[0].record));
    EXPECT_TRUE(tray->IsInTray());

    ShellRestarts();
    EXPECT_EQ(shell.Requests().size(), 3u);
}

TEST_F(TrayRestartTest, AnIconTakenOutStaysOut) {
    tray->DeleteTrayIcon();
    ShellRestarts();
    EXPECT_EQ(shell.Requests().size(), 2u);
    EXPECT_FALSE(tray->IsInTray());
}

TEST_F(TrayRestartTest, ARefusedAdditionLeavesNothingToRemove) {
    shell.Answer(FALSE);
    ShellRestarts();
    EXPECT_FALSE(tray->IsInTray());

    shell.Answer(TRUE);
    ShellRestarts(); // nothing to add: it was not in the tray
    tray.reset();    // nothing to remove

    ASSERT_EQ(shell.Requests().size(), 2u);
    EXPECT_EQ(shell.Requests()[1].message, DWORD(NIM_ADD));
}

} // namespace
