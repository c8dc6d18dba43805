/*
 * Drives the setup's wizard as a person would. SetupWizard starts the setup, finds its dialog by
 * title and moves from page to page by posting an IDOK click, then pumping messages until an
 * expected visible control appears. The free helpers find visible controls by class and text, and
 * read or toggle the state of the components tree's second item. The destructor ends a setup still
 * running, so a failed test leaves no wizard behind for the next.
 */
#include "tests/dist/windows/wizard.h"

#include "tests/dist/windows/installation.h"

#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/start_process.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"

#include <commctrl.h>

namespace {
HWND SecondItem(HWND tree) {
    const LPARAM first = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    // The second top-level item: the root's next sibling, or null when the tree has fewer than
    // two.
    return HWND(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, first));
}
} // namespace

SetupWizard::~SetupWizard() {
    if (!m_started.hProcess)
        return;
    // Only a setup still running is ended, with exit code 1, and it is waited for so it is gone
    // before its handles close.
    if (WaitForSingleObject(m_started.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_started.hProcess, 1);
        WaitForSingleObject(m_started.hProcess, kGiveUpMs);
    }
    CloseHandle(m_started.hThread);
    CloseHandle(m_started.hProcess);
}

bool SetupWizard::Start(const std::string& arguments) {
    std::string commandLine = Quoted(WindowsPathOf(MONETRIX_SETUP));
    if (!arguments.empty())
        commandLine += " " + arguments;
    if (!StartProcess(nullptr, commandLine, nullptr, m_started))
        return false;
    // Both the dialog and its welcome text must be visible, since a click before the first page
    // shows would go nowhere.
    return PumpMessagesUntil([&] {
               m_window = FindDialogTitled(ProcessId(), "Instalaci\xF3n de Monetrix");
               return m_window != nullptr;
           }) &&
           WaitForControl("Static", "Bienvenido");
}

HWND SetupWizard::WaitForControl(const char* className, const char* text) const {
    HWND control = nullptr;
    // Returns null if the control never shows before PumpMessagesUntil gives up, which callers
    // assert on.
    PumpMessagesUntil([&] { return (control = VisibleControlIn(m_window, className, text)); });
    return control;
}

void SetupWizard::PressNext() const {
    PostClick(m_window, IDOK);
}

HWND SetupWizard::Next(const char* className, const char* text) const {
    PressNext();
    return WaitForControl(className, text);
}

HWND SetupWizard::WaitForMessageBox() const {
    HWND box = nullptr;
    PumpMessagesUntil([&] { return (box = FindMessageBox(ProcessId())) != nullptr; });
    return box;
}

DWORD SetupWizard::WaitForExit() const {
    DWORD exitCode = STILL_ACTIVE;
    // If the setup does not end within kGiveUpMs, STILL_ACTIVE is returned, which never equals an
    // exit code of 0.
    if (WaitForSingleObject(m_started.hProcess, kGiveUpMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(m_started.hProcess, &exitCode);
    return exitCode;
}

HWND VisibleControlIn(HWND window, const char* className, const char* text) {
    return FirstWindow(DescendantWindows(window), [&](HWND control) {
        // A null text matches any control of the class; otherwise the text only has to appear
        // somewhere in the control's text.
        return IsWindowVisible(control) && ClassOf(control) == className &&
               (!text || TextOf(control).find(text) != std::string::npos);
    });
}

int StartupOptionState(HWND componentsTree) {
    const LRESULT state = SendMessageA(componentsTree, TVM_GETITEMSTATE,
                                       WPARAM(SecondItem(componentsTree)), TVIS_STATEIMAGEMASK);
    // The state image index sits in bits 12 to 15 of the item state; for example 0x2000 gives 2.
    // Callers compare the index before and after a toggle.
    return int((state & TVIS_STATEIMAGEMASK) >> 12);
}

void ToggleStartupOption(HWND componentsTree) {
    // Space toggles the check of the selected item, so the second item is selected first, as a
    // keyboard user would do it.
    SendMessageA(componentsTree, TVM_SELECTITEM, TVGN_CARET, LPARAM(SecondItem(componentsTree)));
    SendMessageA(componentsTree, WM_CHAR, VK_SPACE, 0);
}
