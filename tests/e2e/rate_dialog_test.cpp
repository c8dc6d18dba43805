// "Valor": the stored rate shown and a new one stored, effective only at the
// next start.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/screenshot.h"

#include "resource.h"

namespace {

// Compared byte for byte with the message box's text.
const char kRestartNotice[] = "Debe reiniciar la Aplicaci\xF3n para que el cambio tenga efecto";

class RateDialog : public MonetrixTest {
protected:
    HWND Open() {
        PostClick(Converter(), IDC_RATE); // its modal loop would hold a sent click
        return WaitForDialogWithControl(IDC_RATE_SHOWN);
    }
    // Cancel, posted like the opening click, then waits until the dialog window is gone.
    void Close(HWND dialog) {
        PostClick(dialog, IDCANCEL);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    }
};

TEST_F(RateDialog, StoresThreeCharactersAndTheRunningRateStays) {
    // The running rate is 1.5 for this whole run.
    ASSERT_NO_FATAL_FAILURE(Start("1.5"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    HWND dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ("1.5", ControlText(dialog, IDC_RATE_SHOWN));
    EXPECT_EQ("", ControlText(dialog, IDC_RATE_NEW));
    // The OK button starts with the focus, not the new-rate field.
    EXPECT_EQ(GetDlgItem(dialog, IDOK), FocusOfThreadOf(dialog));

    SetControlText(dialog, IDC_RATE_NEW, "166.386");
    PostClick(dialog, IDOK);
    HWND notice = WaitForMessageBox();
    ASSERT_TRUE(notice);
    EXPECT_EQ("Monetrix", TextOf(notice));
    EXPECT_EQ(kRestartNotice, MessageBoxText(notice));
    // Only the first three characters of 166.386 reach the file, already while the notice is up.
    EXPECT_EQ(std::optional<std::string>("166"), Program().RateFileBytes());
    PostClick(notice, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(notice); }));

    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays open";
    // The shown field takes the typed text as it was, not the three stored characters.
    EXPECT_EQ("166.386", ControlText(dialog, IDC_RATE_SHOWN));
    EXPECT_EQ("", ControlText(dialog, IDC_RATE_NEW));
    Close(dialog);

    EXPECT_TRUE(IsWindowVisible(Converter()));
    // 7 / 1.5 = 4.666 gives 4.67; the stored 166 would have given 7 / 166 = 0.04.
    EXPECT_EQ("4.67", Convert("7", IDC_TO_EUROS)) << "converted with the rate of the start";

    dialog = Open();
    ASSERT_TRUE(dialog);
    // Reopened, the dialog shows what the file holds.
    EXPECT_EQ("166", ControlText(dialog, IDC_RATE_SHOWN));
    SaveScreenshot("rate-dialog", Union(AroundWindow(dialog), AroundWindow(Converter())));
    Close(dialog);
}

} // namespace
