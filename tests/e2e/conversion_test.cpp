// Converting with the stored rate through the converter's buttons, and the
// buttons that clear and hide it.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/screenshot.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_input.h"

#include "resource.h"

namespace {

using Converting = MonetrixTest;

// One row of the table below: the amount typed, the button pressed and the text the field must
// show after it.
struct Conversion {
    const char* amount;
    int button;
    const char* result;
};

TEST_F(Converting, ButtonsConvertWithTheStoredRate) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    // With the stored rate 166: 1000 to euros is 1000/166 = 6.024, shown as 6.02; 20.75/166 =
    // 0.125 rounds to 0.13; -3 to pesetas is -498.00.
    const Conversion conversions[] = {
        {"1000", IDC_TO_EUROS, "6.02"},        {"100", IDC_TO_EUROS, "0.60"},
        {"-3", IDC_TO_PESETAS, "-498.00"},     {"20.75", IDC_TO_EUROS, "0.13"},
        {"1000", IDC_TO_PESETAS, "166000.00"},
    };
    for (const Conversion& conversion : conversions)
        EXPECT_EQ(conversion.result, Convert(conversion.amount, conversion.button))
            << conversion.amount << " with button " << conversion.button;
    // Taken after the last row, so the picture shows 166000.00 in the field.
    SaveScreenshot("converter", AroundWindow(Converter()));
}

TEST_F(Converting, PressingAgainConvertsTheResult) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    SetAmount("1000");
    // Computed once and clicked twice with the real mouse; the second click converts the field's
    // new content.
    const POINT toPesetas = CenterOf(GetDlgItem(Converter(), IDC_TO_PESETAS));
    ClickAt(toPesetas, MouseButton::Left);
    EXPECT_TRUE(WaitUntil([&] { return Amount() == "166000.00"; })) << Amount();
    ClickAt(toPesetas, MouseButton::Left);
    // 166000 times 166 = 27556000: the result itself is converted, not the first amount.
    EXPECT_TRUE(WaitUntil([&] { return Amount() == "27556000.00"; })) << Amount();
}

TEST_F(Converting, ClearEmptiesTheFieldAndFocusesIt) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    // Asserted first, so the clear below is known to empty a field that held text.
    ASSERT_EQ("6.02", Convert("1000", IDC_TO_EUROS));
    ClickButton(Converter(), IDC_CLEAR);
    EXPECT_EQ("", Amount());
    EXPECT_EQ(GetDlgItem(Converter(), IDC_AMOUNT), FocusOfThreadOf(Converter()));
}

TEST_F(Converting, CloseHidesAndTheTrayBringsBackAnEmptyFocusedField) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    SetAmount("1000");
    ClickButton(Converter(), IDC_CLOSE);
    EXPECT_FALSE(IsWindowVisible(Converter()));
    EXPECT_FALSE(Program().HasEnded());
    // The icon must stay so that ShowFromTray below can bring the converter back.
    EXPECT_TRUE(TrayShowsAnIcon());

    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    EXPECT_EQ("", Amount());
    EXPECT_EQ(GetDlgItem(Converter(), IDC_AMOUNT), FocusOfThreadOf(Converter()));
}

} // namespace
