// Control colours of a background dialog: which controls draw transparently
// over the image, and which keep the dialog's defaults.
#include "tests/imaging/test_dialog.h"
#include "tests/support/window_text.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

// What a control-colour request gave back: the brush and the background mode left on the context.
struct Answer {
    HBRUSH brush;
    int backgroundMode;
};

// The answer of procedure to the control-colour request of type nCtlColor
// for control, on a fresh context.
Answer Colors(decltype(&SendMessageA) procedure, HWND dialog, UINT nCtlColor, HWND control) {
    // A fresh memory context starts with the default mode, so the mode read back is only what the
    // procedure set.
    HDC dc = CreateCompatibleDC(nullptr);
    // The WM_CTLCOLOR messages follow the CTLCOLOR_ order, so the offset picks the message. For
    // example, CTLCOLOR_STATIC (6) gives WM_CTLCOLORSTATIC.
    auto brush =
        HBRUSH(procedure(dialog, WM_CTLCOLORMSGBOX + nCtlColor, WPARAM(dc), LPARAM(control)));
    Answer answer{brush, GetBkMode(dc)};
    DeleteDC(dc);
    return answer;
}

// What the dialog answers.
Answer AskColors(HWND dialog, UINT nCtlColor, HWND control) {
    return Colors(&SendMessageA, dialog, nCtlColor, control);
}

// What the platform answers by itself.
Answer DefaultColors(HWND dialog, UINT nCtlColor, HWND control) {
    return Colors(&DefDlgProcA, dialog, nCtlColor, control);
}

// A hidden child of the given class; colour requests need no visible window.
HWND MakeChild(HWND dialog, LPCSTR className, DWORD style = 0) {
    return CreateWindowExA(0, className, "", WS_CHILD | style, 0, 0, 40, 20, dialog, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A window class of this module whose name differs from the trackbar's in
// case only; registered for the life of the object.
class UpperCaseTrackbarClass {
public:
    // The trackbar's registered name is lowercase, msctls_trackbar32.
    static constexpr LPCSTR name = "MSCTLS_TRACKBAR32";
    UpperCaseTrackbarClass() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = name;
        // Registered in this module, so the dialog creates children of it; the destructor removes
        // the class again.
        RegisterClassA(&windowClass);
    }
    ~UpperCaseTrackbarClass() { UnregisterClassA(name, GetModuleHandleA(nullptr)); }
};

TEST(BackgroundControlColors, TransparentForButtonsAndStaticsOnlyWhileThereIsAnImage) {
    // Trackbars must be initialised before MakeChild can create one.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));

    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        const HWND window = dialog.m_hWnd;
        const HWND trackbar = MakeChild(window, TRACKBAR_CLASSA);
        // Confirms the class name the dialog will see, in its exact case.
        ASSERT_EQ("msctls_trackbar32", ClassOf(trackbar));
        const HWND staticText = MakeChild(window, "STATIC");

        struct Case {
            const char* what;
            UINT nCtlColor;
            HWND control;
            bool transparent; // once the image is loaded
        };
        // The trackbar sends the same static request as the static text but must not turn
        // transparent: its class tells them apart.
        const Case cases[] = {
            {"message box", CTLCOLOR_MSGBOX, window, false},
            {"edit", CTLCOLOR_EDIT, GetDlgItem(window, IDC_AMOUNT), false},
            {"list box", CTLCOLOR_LISTBOX, MakeChild(window, "LISTBOX"), false},
            {"button", CTLCOLOR_BTN, GetDlgItem(window, IDC_TO_PESETAS), true},
            {"dialog", CTLCOLOR_DLG, window, false},
            {"scroll bar", CTLCOLOR_SCROLLBAR, MakeChild(window, "SCROLLBAR"), false},
            {"static", CTLCOLOR_STATIC, staticText, true},
            {"trackbar", CTLCOLOR_STATIC, trackbar, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_NE(nullptr, c.control);
            // The platform's own answer on the same dialog and context is the baseline.
            const Answer plain = DefaultColors(window, c.nCtlColor, c.control);

            const Answer without = AskColors(window, c.nCtlColor, c.control);
            // Without an image, the dialog must answer exactly as the platform would, for every
            // control.
            EXPECT_EQ(plain.brush, without.brush);
            EXPECT_EQ(plain.backgroundMode, without.backgroundMode);
        }

        // With a tiled background loaded, buttons and statics switch to transparent drawing.
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Answer plain = DefaultColors(window, c.nCtlColor, c.control);
            const Answer with = AskColors(window, c.nCtlColor, c.control);
            if (c.transparent) {
                EXPECT_EQ(GetStockObject(NULL_BRUSH), with.brush);
                // The dialog's hollow brush must be that same stock brush, not one of its own.
                EXPECT_EQ(HBRUSH(dialog.m_hollowBrush), with.brush);
                EXPECT_EQ(TRANSPARENT, with.backgroundMode);
            } else {
                EXPECT_EQ(plain.brush, with.brush);
                EXPECT_EQ(plain.backgroundMode, with.backgroundMode);
            }
        }
    });
}

TEST(BackgroundControlColors, TheTrackbarNameIsMatchedCaseSensitively) {
    UpperCaseTrackbarClass upperCase;
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        const HWND lookalike = MakeChild(dialog.m_hWnd, UpperCaseTrackbarClass::name);
        // The lookalike's class name is uppercase, so it is not taken for a trackbar and is
        // answered like any static.
        ASSERT_EQ(UpperCaseTrackbarClass::name, ClassOf(lookalike));

        const Answer answer = AskColors(dialog.m_hWnd, CTLCOLOR_STATIC, lookalike);
        EXPECT_EQ(GetStockObject(NULL_BRUSH), answer.brush);
        EXPECT_EQ(TRANSPARENT, answer.backgroundMode);
        // Destroyed while the dialog is open, before the class is unregistered at the end of the
        // scope.
        DestroyWindow(lookalike);
    });
}

} // namespace
