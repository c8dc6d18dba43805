#include "tests/support/window_text.h"

namespace {
constexpr UINT kSendTimeoutMs = 5000;
} // namespace

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    char text[4096] = "";
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, LPARAM(text), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &copied))
        return "<no answer>";
    return std::string(text, copied);
}
