// The monetrix command of an unpacked package, on a desktop with a tray:
// it starts Monetrix, whose coin docks in the desktop's tray, and a real
// left click on the coin shows the converter. installed_program_test.sh
// runs this in the Wine prefix that the command made at its first start,
// with the command's path in MONETRIX_COMMAND.
#include "tests/support/driver/program_run.h"
#include "tests/support/driver/x_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(InstalledProgram, CoinDocksInTheDesktopsTrayAndALeftClickShowsTheConverter) {
    ASSERT_TRUE(HasXDisplay() && OnDesktop()) << "run in a session with MONETRIX_DESKTOP=1";
    const char* command = std::getenv("MONETRIX_COMMAND");
    ASSERT_TRUE(command) << "MONETRIX_COMMAND names no monetrix command";
    const char* dataHome = std::getenv("XDG_DATA_HOME"); // where the command runs it
    ASSERT_TRUE(dataHome) << "XDG_DATA_HOME is not set";

    ProgramRun run; // watching the display before the start
    RunOnXDisplay({command});
    ASSERT_TRUE(run.WaitIntoTray(WindowsPathOf(std::string(dataHome) + "/monetrix")));
    EXPECT_TRUE(run.ShowFromTray()) << "a left click on the coin";
}

} // namespace
