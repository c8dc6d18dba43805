// Storing a rate in the rate dialog: the restart notice that follows, an
// information box with OK alone.
#include "converter/rate_dlg.h"
#include "tests/support/delayed_action.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/scratch_directory.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(RestartNotice, FollowsAStoredRateAsAnInformationBoxWithOkAlone) {
    ScratchDirectory scratch; // the rate file is written in the working directory
    CurrentDirectoryScope inScratch(scratch.Path());
    CRateDlg dialog;
    std::optional<MessageBoxAnswerer> notice; // made once the dialog is up: it is a dialog too
    DelayedAction store(
        20,
        [&] {
            notice.emplace();
            SetDlgItemTextA(dialog.m_hWnd, IDC_RATE_NEW, "166");
            SendDlgItemMessageA(dialog.m_hWnd, IDOK, BM_CLICK, 0, 0);
            dialog.EndDialog(IDCANCEL);
        },
        [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });

    dialog.DoModal();

    ASSERT_TRUE(notice && notice->Answered());
    EXPECT_EQ(kRestartNotice, notice->Text());
    EXPECT_EQ(LoadIconA(nullptr, IDI_INFORMATION), notice->Icon());
    EXPECT_EQ(std::vector<int>{IDOK}, notice->Buttons());
}

} // namespace
