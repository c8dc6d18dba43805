// The whole program in-process, while the shell has no icon for it: the
// converter never hides then, neither at its first paint nor on "Cerrar",
// and Escape still ends the program. An icon that arrives late hides
// nothing; an icon lost while the converter is hidden, and not taken back,
// brings the converter out. A program of its own: the converter's first
// paint happens once per process.
#include "app/converter_app.h"
#include "tests/support/converter_window.h"
#include "tests/support/keyboard.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/timer_script.h"
#include "tests/support/window_text.h"
#include "tests/tray/scripted_shell.h"
#include "tray/retry_schedule.h"

#include "resource.h"

#include <gtest/gtest.h>

namespace {

// Long enough to outlast the steps before the shell takes the icon.
constexpr TrayRetrySchedule kPatientRetries = {20, 1000};
constexpr TrayRetrySchedule kQuickRetries = {10, 3};

HWND Converter() {
    return FindWindowA("#32770", kConverterTitle);
}

bool Shown() {
    return IsWindowVisible(Converter()) != FALSE;
}

bool PaintedAndShown() {
    RECT pending;
    return Shown() && !GetUpdateRect(Converter(), &pending, FALSE);
}

void ClickClose() {
    SendMessageA(GetDlgItem(Converter(), IDC_CLOSE), BM_CLICK, 0, 0);
}

TEST(ConverterWithoutIcon, StaysShownUntilTheIconIsInAndComesBackWhenItIsLostForGood) {
    ScratchDirectory scratch;
    CurrentDirectoryScope inScratch(scratch.Path());
    ScriptedShell shell;
    shell.Ready(false);
    const TrayRetrySchedule programs = SetTrayRetrySchedule(kPatientRetries);

    const TimerScript::Step refusedAtStart = [&] {
        SCOPED_TRACE("the shell refused the icon at start");
        EXPECT_TRUE(Shown()) << "hidden at the first paint";
        SetControlText(Converter(), IDC_AMOUNT, "12");
        ClickClose();
        EXPECT_EQ(ControlText(Converter(), IDC_AMOUNT), "");
        EXPECT_TRUE(Shown()) << "hidden by \"Cerrar\"";
    };
    const TimerScript::Step iconArrivesLate = [&] {
        SCOPED_TRACE("the icon arrives late");
        shell.Ready(true);
        EXPECT_TRUE(PumpMessagesUntil([&] { return shell.IconCount() == 1; }));
        EXPECT_TRUE(Shown());
        ClickClose();
        EXPECT_FALSE(Shown()) << "\"Cerrar\" with the icon in";
    };
    const TimerScript::Step iconLostForGood = [&] {
        SCOPED_TRACE("the shell restarts and refuses the icon ever after");
        SetTrayRetrySchedule(kQuickRetries);
        shell.LoseIcons();
        shell.Ready(false);
        ScriptedShell::Broadcast();
        EXPECT_TRUE(PumpMessagesUntil(Shown)) << "hidden with no icon";
    };
    const TimerScript::Step pressEscape = [] {
        PostKeyPress(GetDlgItem(Converter(), IDC_AMOUNT), VK_ESCAPE);
    };
    // Hidden at its first paint, the converter would never be painted and
    // shown: the steps would then start after the script's time limit.
    TimerScript story({refusedAtStart, iconArrivesLate, iconLostForGood, pressEscape},
                      PaintedAndShown);

    EXPECT_FALSE(AfxGetApp()->InitInstance());
    SetTrayRetrySchedule(programs);

    EXPECT_TRUE(story.Finished());
    EXPECT_EQ(shell.Messages().back(), DWORD(NIM_DELETE));
}

} // namespace
