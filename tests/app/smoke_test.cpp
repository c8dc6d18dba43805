/*
 * Checks that a Win32 call runs and reports a major version of at least 4.
 */
#include <windows.h>
#include <gtest/gtest.h>

TEST(WineTier, RunsWin32Code) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_GE(info.dwMajorVersion, 4u);
}
