// The monetrix command of an unpacked package, on a desktop with a tray:
// it starts Monetrix, whose coin docks in the desktop's tray, and a real
// left click on the coin shows the converter. installed_program_test.sh
// runs this in the Wine prefix that the command made at its first start,
// with the command's path in MONETRIX_COMMAND.
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/driver/x_map_log.h"
#include "tests/support/pump_messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Generous: only a broken program waits this long.
constexpr DWORD kTimeoutMs = 10000;
// The converter's title as an xdotool pattern.
constexpr char kConverterTitle[] = "^Monetrix $";

HWND RunningConverter() {
    HWND any = FindWindowA("#32770", "Monetrix ");
    DWORD processId = 0;
    if (any)
        GetWindowThreadProcessId(any, &processId);
    return processId ? FindConverter(processId) : nullptr;
}

bool WaitUntil(const std::function<bool()>& condition) {
    return PumpMessagesUntil(condition, kTimeoutMs);
}

TEST(InstalledProgram, CoinDocksInTheDesktopsTrayAndALeftClickShowsTheConverter) {
    ASSERT_TRUE(HasXDisplay() && OnDesktop()) << "run in a session with MONETRIX_DESKTOP=1";
    const char* command = std::getenv("MONETRIX_COMMAND");
    ASSERT_TRUE(command) << "MONETRIX_COMMAND names no monetrix command";

    XMapLog maps;
    RunOnXDisplay(std::string("'") + command + "'");
    HWND converter = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (converter = RunningConverter()) != nullptr; }))
        << "Monetrix did not start";
    // Shown once, framed by the window manager, and let go at its first paint.
    ASSERT_TRUE(WaitUntil([&] { return maps.Of(kConverterTitle) == "FUR"; }))
        << "maps and unmaps: " << maps.Of(kConverterTitle);
    ASSERT_TRUE(WaitUntil(DockedTrayIcon)) << "no coin in the desktop's tray";
    ASSERT_TRUE(WaitUntil(DockedIconTakesClicks)) << "the docked coin takes no clicks";

    ClickAt(FirstTrayIconCenter(), MouseButton::Left);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(converter) != FALSE; }))
        << "a left click on the coin did not show the converter";
}

} // namespace
