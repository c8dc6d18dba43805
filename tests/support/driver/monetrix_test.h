#pragma once
// Base of the end-to-end tests: drives the real program from outside, as its
// user would, with real clicks on the tray and real key presses where the
// way a key arrives matters, and window messages elsewhere. It owns the one
// driver (program_run.h) and turns what the driver reports into assertions.

#include "tests/support/driver/program_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class MonetrixTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with valor.vq holding rateFile (none: no file) and
    // waits until it sits in the tray (program_run.h).
    void Start(const std::optional<std::string>& rateFile);
    // A left click on the tray icon; waits until the converter shows.
    void ShowFromTray();
    // A right click on the tray icon; waits until the menu is open.
    HWND OpenTrayMenu();

    // Null when the window did not come in time.
    HWND WaitForMessageBox();
    HWND WaitForDialogTitled(const char* title);
    HWND WaitForDialogWithControl(int controlId);
    bool WaitUntil(const std::function<bool()>& condition);
    bool WaitForProgramEnd();

    DWORD ProcessId() const { return m_run->ProcessId(); }
    HWND Converter() const { return m_run->Converter(); }
    MonetrixProcess& Program() { return m_run->Process(); }
    ProgramRun& Run() { return *m_run; }

    std::string Amount() const;
    void SetAmount(const std::string& text);
    // Puts amount in the field, clicks the button, gives the field's text.
    std::string Convert(const std::string& amount, int buttonId);

private:
    std::unique_ptr<ProgramRun> m_run;
};
