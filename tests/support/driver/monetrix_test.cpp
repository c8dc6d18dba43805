/*
 * Forwards to the owned ProgramRun, turning its failures into fatal assertions in Start and
 * ShowFromTray, and finds the program's windows by pumping this thread's messages until a finder
 * returns one. Every method but SetUp and TearDown dereferences m_run, so Start must run first.
 */
#include "tests/support/driver/monetrix_test.h"

#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"

#include "resource.h"

void MonetrixTest::SetUp() {
    ASSERT_TRUE(HasXDisplay()) << "run the tests through tools/wine-session.sh";
}

void MonetrixTest::TearDown() {
    // Resetting destroys the ProgramRun and its MonetrixProcess, which ends the program; only then
    // can its icon leave the tray.
    m_run.reset(); // ends the program if it still runs
    // The next test would click this icon instead of its own.
    EXPECT_TRUE(WaitUntil([] { return !TrayShowsAnIcon(); })) << "a tray icon was left behind";
}

void MonetrixTest::Start(const std::optional<std::string>& rateFile) {
    m_run = std::make_unique<ProgramRun>(rateFile);
    ASSERT_TRUE(m_run->StartIntoTray());
}

void MonetrixTest::ShowFromTray() {
    ASSERT_TRUE(m_run->ShowFromTray());
}

HWND MonetrixTest::OpenTrayMenu() {
    return m_run->OpenTrayMenu();
}

HWND MonetrixTest::WaitForMessageBox() {
    HWND box = nullptr;
    // WaitUntil's result is dropped: on a timeout box stays null, and that null is what the caller
    // gets.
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
    return PumpMessagesUntil(condition);
}

bool MonetrixTest::WaitForProgramEnd() {
    return WaitUntil([&] { return Program().HasEnded(); });
}

std::string MonetrixTest::Amount() const {
    return ControlText(Converter(), IDC_AMOUNT);
}

void MonetrixTest::SetAmount(const std::string& text) {
    SetControlText(Converter(), IDC_AMOUNT, text);
}

std::string MonetrixTest::Convert(const std::string& amount, int buttonId) {
    return m_run->Convert(amount, buttonId);
}
