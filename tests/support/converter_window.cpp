#include "tests/support/converter_window.h"

#include "res/resource.h"
#include "tests/support/window_text.h"

std::string Convert(HWND converter, const std::string& amount, int buttonId) {
    SetControlText(converter, IDC_AMOUNT, amount);
    ClickButton(converter, buttonId);
    return ControlText(converter, IDC_AMOUNT);
}
