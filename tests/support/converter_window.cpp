#include "tests/support/converter_window.h"

#include "res/resource.h"
#include "tests/support/window_text.h"
#include "tests/support/windows_and_processes.h"

HWND FindConverter(DWORD processId) {
    return FirstWindow(TopLevelWindows(processId), [](HWND window) {
        return IsDialog(window) && TextOf(window) == kConverterTitle;
    });
}

// By the title the system keeps: no message to any process's window, which
// may be busy.
HWND FindAnyConverter() {
    return FindWindowA(kDialogClass, kConverterTitle);
}

std::string Convert(HWND converter, const std::string& amount, int buttonId) {
    SetControlText(converter, IDC_AMOUNT, amount);
    ClickButton(converter, buttonId);
    return ControlText(converter, IDC_AMOUNT);
}
