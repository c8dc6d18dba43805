// The converter hides at its first paint, because the tray icon can show it
// again; when the shell refused the icon, nothing could, and it stays. A
// program of its own: the first paint happens once per process.
#include "app/converter_app.h"
#include "platform/shell_notify.h"
#include "tests/support/converter_window.h"
#include "tests/support/delayed_action.h"
#include "tests/support/keyboard.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<DWORD> requests;

// A shell that does not hold the icon: refuses to add it, and so to change it.
BOOL RefuseTheIcon(DWORD message, NOTIFYICONDATAA*) {
    requests.push_back(message);
    return message != NIM_ADD && message != NIM_MODIFY;
}

HWND Converter() {
    return FindConverter(GetCurrentProcessId());
}

bool PaintedAndVisible() {
    RECT pending;
    return IsWindowVisible(Converter()) && !GetUpdateRect(Converter(), &pending, FALSE);
}

TEST(FirstPaint, LeavesTheConverterVisibleWhenTheTrayIconCouldNotBeAdded) {
    const ShellNotifyIconFn shell = SetShellNotifyIconHook(RefuseTheIcon);
    bool visibleAfterPaint = false;
    // Hidden at the first paint, the converter would never be ready: the
    // action then runs after the delayed action's time limit, and fails.
    DelayedAction look(
        20,
        [&] {
            visibleAfterPaint = PaintedAndVisible();
            PostKeyPress(GetDlgItem(Converter(), IDC_AMOUNT), VK_ESCAPE);
        },
        PaintedAndVisible);

    EXPECT_FALSE(AfxGetApp()->InitInstance());
    SetShellNotifyIconHook(shell);

    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(DWORD(NIM_ADD), requests[0]);
    EXPECT_TRUE(look.HasRun());
    EXPECT_TRUE(visibleAfterPaint);
}

} // namespace
