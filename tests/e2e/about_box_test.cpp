// The About box: the keyword before a euro conversion, and the system
// command of its menu item.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"

#include "resource.h"

namespace {

// Typed into the amount field as it stands; the to-pesetas button opens the About box with it,
// while the to-euros button only converts it to 0.00.
constexpr char kKeyword[] = "hghrtja";

class AboutBox : public MonetrixTest {
protected:
    // Presses OK with a posted click and waits for the window to go, so a later wait cannot find
    // this box again.
    void Close(HWND about) {
        PostClick(about, IDOK);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    }
};

TEST_F(AboutBox, KeywordWithEurosToPesetasOpensItThenConverts) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    SetAmount(kKeyword);
    PostClick(Converter(), IDC_TO_PESETAS);
    HWND about = WaitForDialogTitled(kAboutBoxTitle);
    ASSERT_TRUE(about);
    EXPECT_EQ(kKeyword, Amount()) << "converts only once the box is closed";
    Close(about);
    // Once the box is gone the delayed conversion runs, and the keyword comes out as 0.00.
    EXPECT_TRUE(WaitUntil([&] { return Amount() == "0.00"; })) << Amount();
}

TEST_F(AboutBox, KeywordWithPesetasToEurosOnlyConverts) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    EXPECT_EQ("0.00", Convert(kKeyword, IDC_TO_EUROS));
    EXPECT_FALSE(FindDialogTitled(ProcessId(), kAboutBoxTitle));
}

// The converter has no system menu under Wine, but its command still arrives.
TEST_F(AboutBox, SystemCommandOfItsMenuItemOpensIt) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    // Every command here must open the box; closing it each round keeps the next wait from finding
    // the last box.
    for (WPARAM command : {0x0010, 0x0011, 0x0018, 0x001F}) {
        PostMessageA(Converter(), WM_SYSCOMMAND, command, 0);
        HWND about = WaitForDialogTitled(kAboutBoxTitle);
        ASSERT_TRUE(about) << "command " << command;
        Close(about);
    }
    EXPECT_TRUE(SendAndWait(Converter(), WM_SYSCOMMAND, 0x0020, 0));
    EXPECT_FALSE(FindDialogTitled(ProcessId(), kAboutBoxTitle)) << "command 0x20";
}

} // namespace
