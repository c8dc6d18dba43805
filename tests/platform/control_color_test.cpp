/*
 * Tests how the dialog layer routes WM_CTLCOLOR* messages to OnCtlColor. ColorDialog records the
 * CTLCOLOR code each window arrives with and forwards to CDialog's default. One test forces a full
 * repaint and compares the recorded codes with the expected code for each control. The other test
 * checks that the default answer equals DefDlgProcA's for every control-colour message.
 */
#include "platform/dialog.h"
#include "tests/platform/test_resources.h"
#include "tests/support/delayed_action.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Records every control-colour request and answers it with the default.
class ColorDialog : public CDialog {
public:
    ColorDialog() : CDialog(IDD_CONTROLS) {}
    // The map is keyed by window, so a window that asks several times keeps only its last code.
    std::map<HWND, UINT> ctlColorOf;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
        ctlColorOf[window->m_hWnd] = ctlColor;
        return CDialog::OnCtlColor(dc, window, ctlColor);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColorDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(ControlColors, EachControlKindArrivesUnderOneEntryWithItsType) {
    ColorDialog dialog;
    std::map<HWND, UINT> expected;
    DelayedAction repaint(
        50,
        [&] {
            HWND d = dialog.m_hWnd;
            // The map is filled here because the control handles exist only while the dialog runs.
            expected = {{GetDlgItem(d, IDC_EDIT), CTLCOLOR_EDIT},
                        {GetDlgItem(d, IDC_LIST), CTLCOLOR_LISTBOX},
                        {GetDlgItem(d, IDC_BUTTON), CTLCOLOR_BTN},
                        {d, CTLCOLOR_DLG},
                        {GetDlgItem(d, IDC_SCROLLBAR), CTLCOLOR_SCROLLBAR},
                        {GetDlgItem(d, IDC_STATIC_TEXT), CTLCOLOR_STATIC}};
            // The map is cleared so that only requests caused by the repaint below are compared.
            dialog.ctlColorOf.clear();
            // RDW_UPDATENOW paints the dialog and all its children before returning, so their
            // requests are recorded by the next line.
            RedrawWindow(d, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            // No control asks with the message-box code any more: send it.
            HDC dc = GetDC(d);
            SendMessageA(d, WM_CTLCOLORMSGBOX, WPARAM(dc), LPARAM(d));
            ReleaseDC(d, dc);
            // The message-box request comes last for the dialog window, so it replaces that
            // window's CTLCOLOR_DLG entry.
            expected[d] = CTLCOLOR_MSGBOX;
            dialog.EndDialog(IDOK);
        },
        [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(expected, dialog.ctlColorOf);
}

TEST(ControlColors, TheDefaultAnswerIsThePlatformsForTheOriginalRequest) {
    ColorDialog dialog;
    DelayedAction compare(50, [&] {
        HWND d = dialog.m_hWnd;
        HDC dc = CreateCompatibleDC(nullptr);
        std::set<LRESULT> distinctAnswers;
        // WM_CTLCOLORMSGBOX through WM_CTLCOLORSTATIC are consecutive message numbers, so the loop
        // covers every control-colour message.
        for (UINT message = WM_CTLCOLORMSGBOX; message <= WM_CTLCOLORSTATIC; ++message) {
            // Calling DefDlgProcA directly gives the platform's answer with no handler in between.
            LRESULT platforms = DefDlgProcA(d, message, WPARAM(dc), LPARAM(d));
            distinctAnswers.insert(platforms);
            EXPECT_EQ(platforms, SendMessageA(d, message, WPARAM(dc), LPARAM(d)))
                << std::hex << message;
        }
        DeleteDC(dc);
        // Two or more distinct answers show the comparison is not made against a single brush that
        // serves every message.
        EXPECT_GT(distinctAnswers.size(), 1u) << "edits and dialogs get different brushes";
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}
} // namespace
