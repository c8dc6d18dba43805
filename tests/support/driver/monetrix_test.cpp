#include "tests/support/driver/monetrix_test.h"

#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/pump_messages.h"

#include "resource.h"

namespace {
// Generous: only a broken program waits this long.
constexpr DWORD kTimeoutMs = 10000;
// Right of where the program's windows appear.
constexpr int kTrayLeft = 600;
// The converter's title as an xdotool pattern.
constexpr char kConverterTitle[] = "^Monetrix $";
} // namespace

void MonetrixTest::SetUp() {
    ASSERT_TRUE(HasXDisplay()) << "run the tests through tools/wine-session.sh";
}

void MonetrixTest::TearDown() {
    m_program.reset(); // ends the program if it still runs
    // The next test would click this icon instead of its own.
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnIcon(); })) << "a tray icon was left behind";
}

void MonetrixTest::Start(const std::optional<std::string>& rateFile) {
    m_program = std::make_unique<MonetrixProcess>(rateFile);
    ASSERT_TRUE(m_program->Start());
    ASSERT_TRUE(WaitUntil([&] { return (m_converter = FindConverter(ProcessId())) != nullptr; }))
        << "no converter window";
    // Shown once and hidden at its first paint; a window manager frames it,
    // and lets it go when Wine withdraws it.
    const std::string shownOnce = OnDesktop() ? "FUR" : "MU";
    ASSERT_TRUE(WaitUntil([&] { return m_maps.Of(kConverterTitle) == shownOnce; }))
        << "maps and unmaps: " << m_maps.Of(kConverterTitle);
    if (OnDesktop()) {
        ASSERT_TRUE(WaitUntil(DockedTrayIcon)) << "no icon docked in the desktop's tray";
        ASSERT_TRUE(WaitUntil(DockedIconTakesClicks)) << "the docked icon takes no clicks";
    }
    ASSERT_TRUE(WaitUntil(TrayShowsAnIcon)) << "no tray icon";
    MoveTrayTo(kTrayLeft, 0);
}

void MonetrixTest::ShowFromTray() {
    ClickAt(FirstTrayIconCenter(), MouseButton::Left);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(m_converter) != FALSE; }))
        << "the converter did not show";
}

HWND MonetrixTest::OpenTrayMenu() {
    ClickAt(FirstTrayIconCenter(), MouseButton::Right);
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = FindPopupMenu(ProcessId())) != nullptr; });
    return menu;
}

HWND MonetrixTest::WaitForMessageBox() {
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(ProcessId())) != nullptr; });
    return box;
}

HWND MonetrixTest::WaitForDialogTitled(const char* title) {
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindDialogTitled(ProcessId(), title)) != nullptr; });
    return dialog;
}

HWND MonetrixTest::WaitForDialogWithControl(int controlId) {
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindDialogWithControl(ProcessId(), controlId)) != nullptr; });
    return dialog;
}

bool MonetrixTest::WaitUntil(const std::function<bool()>& condition) {
    return PumpMessagesUntil(condition, kTimeoutMs);
}

bool MonetrixTest::WaitForProgramEnd() {
    return WaitUntil([&] { return m_program->HasEnded(); });
}

std::string MonetrixTest::Amount() const {
    return ControlText(m_converter, IDC_AMOUNT);
}

void MonetrixTest::SetAmount(const std::string& text) {
    SetControlText(m_converter, IDC_AMOUNT, text);
}

std::string MonetrixTest::Convert(const std::string& amount, int buttonId) {
    SetAmount(amount);
    ClickButton(m_converter, buttonId);
    return Amount();
}
