// A shell too busy to take the icon when the program starts, as at logon,
// end to end. Wine's own shell cannot be made busy, so a window of the
// shell's class, made by the test, stands in front of Wine's notification
// area: the program's requests reach it first, and it refuses them all.
// Once it goes, the program's retry timer puts the icon into Wine's tray,
// without a broadcast.
#include "tests/support/converter_window.h"
#include "tests/support/driver/monetrix_process.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/driver/x_map_log.h"
#include "tests/support/pump_messages.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr char kShellClass[] = "Shell_TrayWnd";
// The program's first retry comes ten seconds after the start.
constexpr DWORD kRetriesMs = 30000;
// Right of where the converter appears, at the top left.
constexpr POINT kTrayParking = {600, 0};

class BusyShell {
public:
    BusyShell() {
        WNDCLASSA shellClass{};
        shellClass.lpfnWndProc = Answer;
        shellClass.hInstance = GetModuleHandleA(nullptr);
        shellClass.lpszClassName = kShellClass;
        RegisterClassA(&shellClass);
        m_window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kShellClass, "", WS_POPUP, 0,
                                   0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~BusyShell() { Leave(); }
    BusyShell(const BusyShell&) = delete;
    BusyShell& operator=(const BusyShell&) = delete;

    // Whether the shell's callers find this window first.
    bool InFront() const { return m_window && FindWindowA(kShellClass, nullptr) == m_window; }
    static int Refused() { return refused; }
    void Leave() {
        if (m_window)
            DestroyWindow(m_window);
        m_window = nullptr;
        UnregisterClassA(kShellClass, GetModuleHandleA(nullptr));
    }

private:
    static LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA)
            return DefWindowProcA(window, message, wParam, lParam);
        ++refused;
        return FALSE;
    }

    static inline int refused = 0;
    HWND m_window = nullptr;
};

bool Painted(HWND window) {
    RECT pending;
    return !GetUpdateRect(window, &pending, FALSE);
}

// Returns once the program has handled what came before.
void WaitUntilIdle(HWND window) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &ignored);
}

TEST(BusyShellAtStart, TheConverterStaysShownAndTheIconArrivesLaterByItself) {
    ASSERT_TRUE(HasXDisplay()) << "run the tests through tools/wine-session.sh";
    BusyShell shell;
    ASSERT_TRUE(shell.InFront());
    XMapLog maps;
    MonetrixProcess program("166");
    ASSERT_TRUE(program.Start());

    HWND converter = nullptr;
    ASSERT_TRUE(PumpMessagesUntil([&] {
        converter = FindConverter(program.Id());
        return converter && IsWindowVisible(converter) && Painted(converter);
    })) << "the converter was not shown";
    EXPECT_GE(shell.Refused(), 1);
    EXPECT_EQ("M", maps.Of(kConverterTitlePattern)) << "hidden with no icon";

    SetControlText(converter, IDC_AMOUNT, "12");
    PostClick(converter, IDC_CLOSE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return ControlText(converter, IDC_AMOUNT).empty(); }));
    WaitUntilIdle(converter);
    EXPECT_TRUE(IsWindowVisible(converter)) << "\"Cerrar\" hid it with no icon";

    shell.Leave();
    ASSERT_TRUE(PumpMessagesUntil([] { return TrayIconCount() > 0; }, kRetriesMs))
        << "the icon did not come";
    EXPECT_EQ(1, TrayIconCount());
    EXPECT_EQ("M", maps.Of(kConverterTitlePattern)) << "the late icon hid the converter";
    MoveTrayTo(kTrayParking.x, kTrayParking.y);

    PostClick(converter, IDC_CLOSE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(converter); }))
        << "\"Cerrar\" with the icon in";
    ClickAt(FirstTrayIconCenter(), MouseButton::Left);
    EXPECT_TRUE(PumpMessagesUntil([&] { return IsWindowVisible(converter) != FALSE; }));

    PostMessageA(converter, WM_SYSCOMMAND, SC_CLOSE, 0); // as "Cerrar Monetrix"
    EXPECT_TRUE(program.WaitForEnd(kGiveUpMs));
    EXPECT_TRUE(PumpMessagesUntil([] { return !TrayShowsAnIcon(); }));
}

} // namespace
