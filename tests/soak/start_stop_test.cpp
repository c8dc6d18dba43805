// Twenty starts and stops of the real program, ended each of the ways a
// user can end it: each run puts its icon in the notification area, converts,
// and goes without leaving an icon, a process or a changed rate file behind.
#include "res/resource.h"
#include "tests/support/driver/program_run.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/pump_messages.h"

#include <gtest/gtest.h>

namespace {

constexpr int runs = 20;

TEST(StartAndStop, TwentyRunsLeaveNoIconNoProcessAndTheRateFileAsItWas) {
    ASSERT_FALSE(TrayShowsAnIcon());
    ASSERT_EQ(0, RunningMonetrixProcesses());

    using Ending = ProgramRun::Ending;
    const Ending endings[] = {Ending::TrayClose, Ending::Escape, Ending::Enter};
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Ending ending = endings[run % std::size(endings)];
        ProgramRun program("166");
        ASSERT_TRUE(program.StartIntoTray());
        // Every other run, a real click on Wine's tray icon.
        const auto press =
            run % 2 == 0 ? ProgramRun::Press::RealClick : ProgramRun::Press::ShellMessage;
        ASSERT_TRUE(program.ShowFromTray(press));
        EXPECT_EQ("16600.00", program.Convert("100", IDC_TO_PESETAS));
        const std::string goodbye = program.End(ending);
        if (ending == Ending::Enter) {
            EXPECT_EQ("a", goodbye);
        }
        EXPECT_EQ(0u, program.WaitForExit());
        EXPECT_TRUE(PumpMessagesUntil([] { return !TrayShowsAnIcon(); })) << "an icon left behind";
        EXPECT_EQ(std::optional<std::string>("166"), program.Process().RateFileBytes());
    }
    EXPECT_EQ(0, RunningMonetrixProcesses());
}

} // namespace
