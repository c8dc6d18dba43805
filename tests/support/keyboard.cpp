#include "tests/support/keyboard.h"

namespace {
// lParam of a key message: repeat count 1, the scan code, and for a release
// the previous-state and transition bits.
LPARAM KeyData(UINT virtualKey, bool release) {
    LPARAM data = 1 | LPARAM(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    return release ? data | 0xC0000000 : data;
}
} // namespace

void PostKeyPress(HWND window, UINT virtualKey) {
    PostMessageA(window, WM_KEYDOWN, virtualKey, KeyData(virtualKey, false));
    PostMessageA(window, WM_KEYUP, virtualKey, KeyData(virtualKey, true));
}

void PostCharacters(HWND window, const char* text) {
    for (; *text; ++text)
        PostMessageA(window, WM_CHAR, WPARAM(BYTE(*text)), 1);
}
