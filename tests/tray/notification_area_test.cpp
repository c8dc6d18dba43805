// Once against Wine's real notification area: without a desktop, Wine shows
// the icons in a top-level window of its own, one child window per icon.
#include "tray/system_tray.h"

#include "resource.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<HWND> IconWindows() {
    std::vector<HWND> icons;
    if (HWND tray = FindWindowA(nullptr, "Wine System Tray"))
        for (HWND child : DescendantWindows(tray))
            if (IsWindowVisible(child))
                icons.push_back(child);
    return icons;
}

TEST(NotificationArea, ShowsTheIconUntilTheObjectIsDestroyed) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    const std::size_t iconsBefore = IconWindows().size();
    {
        CSystemTray tray;
        ASSERT_TRUE(
            tray.CreateTrayIcon(nullptr, WM_USER + 10, "Monetrix de VELTRANO", icon, IDR_TRAYMENU));
        EXPECT_TRUE(PumpMessagesUntil([&] { return IconWindows().size() == iconsBefore + 1; }));
    }
    EXPECT_TRUE(PumpMessagesUntil([&] { return IconWindows().size() == iconsBefore; }));
}

} // namespace
