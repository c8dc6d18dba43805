// Twenty starts and stops of the real program, ended each of the ways a
// user can end it: each run puts its icon in the notification area, converts,
// and goes without leaving an icon, a process or a changed rate file behind.
#include "res/resource.h"
#include "tests/soak/program_run.h"
#include "tests/soak/scratch_directory.h"
#include "tests/soak/wine_tray.h"

#include <gtest/gtest.h>

namespace {

constexpr int runs = 20;

TEST(StartAndStop, TwentyRunsLeaveNoIconNoProcessAndTheRateFileAsItWas) {
    ScratchDirectory directory;
    const std::string rateFile = directory.PathOf("valor.vq");
    const std::string output = directory.PathOf("output.txt");
    WriteWholeFile(rateFile, "166");
    const std::size_t iconsBefore = WineTrayIcons().size();
    ASSERT_EQ(0, RunningMonetrixProcesses());

    using Ending = ProgramRun::Ending;
    const Ending endings[] = {Ending::TrayClose, Ending::Escape, Ending::Enter};
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Ending ending = endings[run % std::size(endings)];
        {
            ProgramRun program(directory.Path(), output);
            ASSERT_TRUE(program.WaitUntilInTray());
            // Every other run, a real click on Wine's tray icon.
            ASSERT_TRUE(program.ShowFromTray(run % 2 == 0));
            EXPECT_EQ("16600.00", program.Convert("100", IDC_TO_PESETAS));
            const std::string goodbye = program.End(ending);
            if (ending == Ending::Enter) {
                EXPECT_EQ("a", goodbye);
            }
            EXPECT_EQ(0u, program.WaitForExit());
        }
        EXPECT_TRUE(PollUntil([&] { return WineTrayIcons().size() == iconsBefore; }))
            << WineTrayIcons().size() - iconsBefore << " icon(s) left behind";
        EXPECT_EQ("166", ReadWholeFile(rateFile));
        EXPECT_FALSE(LooksLikeCrashReport(ReadWholeFile(output))) << ReadWholeFile(output);
    }
    EXPECT_EQ(0, RunningMonetrixProcesses());
}

} // namespace
