// Ending the program: Enter ends it after the box "a"; Escape and the tray
// menu's close item end it without a box. Either way its icon goes.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_input.h"

#include "resource.h"

#include <ostream>

namespace {

// One way of pressing Enter. The control is clicked first, then keys (xdotool key names) go to it,
// and where names the case in messages.
struct EnterKey {
    const char* where;
    int clickedControl; // which then has the focus
    const char* keys;
};

// Lets googletest print the parameter by its description rather than as raw bytes.
void PrintTo(const EnterKey& key, std::ostream* out) {
    *out << key.where;
}

class EndingWithEnter : public MonetrixTest, public ::testing::WithParamInterface<EnterKey> {};

TEST_P(EndingWithEnter, ShowsTheBoxAThenEndsAndTheIconGoes) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    HWND clicked = GetDlgItem(Converter(), GetParam().clickedControl);
    ClickAt(CenterOf(clicked), MouseButton::Left);
    // The keys must not be pressed before the click has moved the keyboard focus to the control,
    // or they would land elsewhere.
    ASSERT_TRUE(WaitUntil([&] { return FocusOfThreadOf(Converter()) == clicked; }));

    PressKeys(GetParam().keys);
    HWND box = WaitForMessageBox();
    ASSERT_TRUE(box) << "no box after Enter " << GetParam().where;
    EXPECT_EQ("Monetrix", TextOf(box));
    EXPECT_EQ("a", MessageBoxText(box));
    // The box comes while the program is still running; only its OK ends it.
    EXPECT_FALSE(Program().HasEnded());

    PostClick(box, IDOK);
    EXPECT_TRUE(WaitForProgramEnd());
    // The Wine tray window hides once it holds no icon, so this shows the icon was removed.
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnIcon(); }));
}

INSTANTIATE_TEST_SUITE_P(Converter, EndingWithEnter,
                         ::testing::Values(EnterKey{"in the amount field", IDC_AMOUNT,
                                                    "1 0 0 0 Return"},
                                           EnterKey{"on a button", IDC_TO_PESETAS, "Return"}),
                         [](const auto& info) {
                             // Instance names come from the control, not the index, so a failing
                             // case reads plainly.
                             return info.param.clickedControl == IDC_AMOUNT ? "InAmountField"
                                                                            : "OnButton";
                         });

using Ending = MonetrixTest;

TEST_F(Ending, EscapeEndsWithoutBox) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    ClickAt(CenterOf(GetDlgItem(Converter(), IDC_AMOUNT)), MouseButton::Left);
    PressKeys("Escape");
    // On failure, names any message box the process still has up, which would explain why it has
    // not ended.
    EXPECT_TRUE(WaitForProgramEnd()) << "box: " << FindMessageBox(ProcessId());
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnIcon(); }));
}

TEST_F(Ending, TrayMenuCloseItemEndsWithoutBox) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_TRUE(OpenTrayMenu());
    PressKeysUnderPointer("Down Down Return"); // "Abrir", then "Cerrar Monetrix"
    EXPECT_TRUE(WaitForProgramEnd()) << "box: " << FindMessageBox(ProcessId());
    // As with Escape, the icon must go from the tray.
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnIcon(); }));
}

} // namespace
