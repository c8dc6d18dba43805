// How the program ends, seen through the shell seam: for the Enter key the
// box "a" is shown while the tray icon is still there, and the icon goes only
// once the box is closed; every other end shows no box. (Wine's own tray
// drops an icon as soon as its window is destroyed, so only the seam shows
// the order.)
#include "app/converter_app.h"
#include "platform/shell_notify.h"
#include "tests/support/converter_window.h"
#include "tests/support/delayed_action.h"
#include "tests/support/keyboard.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/scratch_directory.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ShellRequest {
    DWORD message;
    bool boxAlreadyClosed;
};

std::vector<ShellRequest> requests;
const MessageBoxAnswerer* goodbyeBox = nullptr;

BOOL RecordRequest(DWORD message, NOTIFYICONDATAA*) {
    requests.push_back({message, goodbyeBox && goodbyeBox->Answered()});
    return TRUE;
}

HWND Converter() {
    return FindConverter(GetCurrentProcessId());
}

HWND AmountField() {
    return GetDlgItem(Converter(), IDC_AMOUNT);
}

struct Ending {
    const char* name;
    const char* how;
    std::function<void()> end; // run once the converter exists
    bool showsBox;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.how;
}

class ProgramEnd : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override {
        requests.clear();
        m_shell = SetShellNotifyIconHook(RecordRequest);
    }
    void TearDown() override {
        SetShellNotifyIconHook(m_shell);
        goodbyeBox = nullptr;
    }

private:
    ShellNotifyIconFn m_shell = nullptr;
    // The program reads and writes its rate file in the working directory.
    ScratchDirectory m_scratch;
    CurrentDirectoryScope m_inScratch{m_scratch.Path()};
};

TEST_P(ProgramEnd, BoxForEnterOnlyAndTheIconGoesAfterIt) {
    MessageBoxAnswerer answerer;
    goodbyeBox = &answerer;
    DelayedAction end(20, GetParam().end, [] { return Converter() != nullptr; });

    EXPECT_FALSE(AfxGetApp()->InitInstance());

    EXPECT_TRUE(end.HasRun());
    ASSERT_EQ(GetParam().showsBox, answerer.Answered()) << answerer.Text();
    if (GetParam().showsBox) {
        EXPECT_EQ("a", answerer.Text());
        EXPECT_EQ(AfxGetApp()->m_pszAppName, answerer.Caption());
        EXPECT_EQ(std::vector<int>{IDOK}, answerer.Buttons()) << "a plain OK box";
        EXPECT_EQ(nullptr, answerer.Icon()) << "a plain OK box";
    }
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(DWORD(NIM_ADD), requests[0].message);
    EXPECT_EQ(DWORD(NIM_DELETE), requests[1].message);
    EXPECT_EQ(GetParam().showsBox, requests[1].boxAlreadyClosed)
        << "the icon must stay while the box is up";
}

INSTANTIATE_TEST_SUITE_P(
    Converter, ProgramEnd,
    ::testing::Values(Ending{"Enter", "Enter in the amount field",
                             [] { PostKeyPress(AmountField(), VK_RETURN); }, true},
                      Ending{"Escape", "Escape", [] { PostKeyPress(AmountField(), VK_ESCAPE); },
                             false},
                      Ending{"TrayClose", "the tray menu's close command",
                             [] { PostMessageA(Converter(), WM_SYSCOMMAND, SC_CLOSE, 0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
