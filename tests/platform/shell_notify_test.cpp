/*
 * Checks that SetShellNotifyIconHook sends ShellNotifyIcon calls to a replacement function and
 * returns the function it replaced. Passing that function back restores the real shell call.
 */
#include "platform/shell_notify.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<DWORD> requests;

BOOL Recorder(DWORD message, NOTIFYICONDATAA* record) {
    requests.push_back(message);
    // Succeeds only for uID 134, so the two hooked calls give one success and one failure.
    return record->uID == 134;
}

TEST(ShellNotifyIcon, GoesThroughTheHookUntilTheShellIsSetBack) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.uID = 134;
    ShellNotifyIconFn shell = SetShellNotifyIconHook(Recorder);
    EXPECT_TRUE(ShellNotifyIcon(NIM_ADD, &record));
    record.uID = 7;
    EXPECT_FALSE(ShellNotifyIcon(NIM_DELETE, &record));
    EXPECT_EQ(Recorder, SetShellNotifyIconHook(shell));
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_DELETE}), requests);

    // The shell refuses an icon without a window.
    EXPECT_FALSE(ShellNotifyIcon(NIM_DELETE, &record));
    // The last call went to the shell and not to Recorder, so the list still holds two requests.
    EXPECT_EQ(2u, requests.size());
}
} // namespace
