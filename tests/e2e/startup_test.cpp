// The first start, and the way back from the tray.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"

#include "resource.h"

namespace {

using Startup = MonetrixTest;

TEST_F(Startup, FirstStartCreatesEmptyRateFileAndWaitsInTray) {
    ASSERT_NO_FATAL_FAILURE(Start(std::nullopt)); // shown once, hidden at first paint
    EXPECT_EQ(std::optional<std::string>(""), Program().RateFileBytes());
    EXPECT_FALSE(IsWindowVisible(Converter()));
    EXPECT_TRUE(TrayShowsAnIcon());
}

TEST_F(Startup, LeftClickOnIconShowsConverterWithEmptyFocusedField) {
    ASSERT_NO_FATAL_FAILURE(Start(std::nullopt));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    EXPECT_EQ("", Amount());
    EXPECT_EQ(GetDlgItem(Converter(), IDC_AMOUNT), FocusOfThreadOf(Converter()));
}

} // namespace
