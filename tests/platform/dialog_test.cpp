/*
 * Tests the dialog layer's modal loop, keyboard handling, system commands and command routing.
 * ScriptedDialog takes each test's code in whenRunning. OnInitDialog hands that code to a
 * DelayedAction that waits for the dialog to be visible, so it runs inside the modal loop. The
 * dialog also records the direction of each data exchange and every system command it sees. Tests
 * end the dialog with EndDialog or a command and check DoModal's result. The give-up actions end
 * with -100, so unhandled keys fail the check instead of hanging.
 */
#include "platform/app.h"
#include "platform/dialog.h"
#include "tests/platform/test_resources.h"
#include "tests/support/delayed_action.h"
#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
// A dialog whose test decides what happens once it runs: `whenRunning` is
// called from inside its modal loop, once the loop has shown it.
class ScriptedDialog : public CDialog {
public:
    explicit ScriptedDialog(UINT templateId = IDD_AMOUNT, CWnd* parent = nullptr)
        : CDialog(templateId, parent) {}

    std::function<void()> whenRunning;
    std::vector<BOOL> exchanges; // m_bSaveAndValidate of each DoDataExchange

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    // Filled by OnSysCommand in the order the commands arrive.
    std::vector<UINT> systemCommands;

protected:
    // Ends with the button's own id, so a test can tell which command ended the dialog.
    void OnApply() { EndDialog(IDC_APPLY); }
    // The converter's way: what it does not take goes to the default processing.
    void OnSysCommand(UINT id, LPARAM) {
        systemCommands.push_back(id);
        // Default passes the message on, so SC_RESTORE and SC_CLOSE keep the platform's effect.
        Default();
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (whenRunning)
            m_running = std::make_unique<DelayedAction>(
                30, whenRunning, [this] { return IsWindowVisible(m_hWnd) != FALSE; });
        return TRUE;
    }
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        // Recorded after the base exchange, one entry per call, in call order.
        exchanges.push_back(exchange->m_bSaveAndValidate);
    }

private:
    std::unique_ptr<DelayedAction> m_running;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScriptedDialog, CDialog)
ON_BN_CLICKED(IDC_APPLY, &ScriptedDialog::OnApply)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

TEST(DialogModalLoop, ReturnsTheCodeGivenToEndDialog) {
    // 0 and -7 show that DoModal passes back any int, not only button ids.
    for (int code : {IDOK, IDCANCEL, 0, 42, -7}) {
        ScriptedDialog dialog;
        dialog.whenRunning = [&] { dialog.EndDialog(code); };
        EXPECT_EQ(code, dialog.DoModal());
        EXPECT_EQ(nullptr, dialog.m_hWnd) << "the window is destroyed";
    }
}

TEST(DialogModalLoop, EndDialogDuringInitialisationEndsBeforeTheLoopRuns) {
    class EndsAtOnce : public CDialog {
    public:
        EndsAtOnce() : CDialog(IDD_AMOUNT) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            // Ending inside initialisation must return 5 without the loop waiting for any input.
            EndDialog(5);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(5, dialog.DoModal());
}

TEST(DialogModalLoop, MissingTemplateGivesMinusOne) {
    ScriptedDialog dialog(9999);
    // There is no resource with id 9999, and DoModal must give -1 for it.
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(DialogModalLoop, ShowsAnInvisibleTemplateWhenIdleAndKeepsATemplateVisibleOne) {
    // IDD_AMOUNT's template is not visible and IDD_VISIBLE's is; both must be visible by the time
    // whenRunning runs.
    for (UINT templateId : {IDD_AMOUNT, IDD_VISIBLE}) {
        ScriptedDialog dialog(templateId);
        bool visible = false;
        dialog.whenRunning = [&] {
            visible = IsWindowVisible(dialog.m_hWnd);
            dialog.EndDialog(IDOK);
        };
        dialog.DoModal();
        EXPECT_TRUE(visible) << "template " << templateId;
    }
}

// Notes whether its dialog was already shown when the control first got the
// focus.
class FocusWitness : public CWnd {
public:
    int focusCount = 0;
    bool dialogVisibleAtFirstFocus = false;

protected:
    LRESULT OnSetFocus(WPARAM, LPARAM) {
        // Only the first focus records visibility; later ones just add to the count.
        if (focusCount++ == 0)
            dialogVisibleAtFirstFocus = IsWindowVisible(GetParent(m_hWnd));
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FocusWitness, CWnd)
ON_MESSAGE(WM_SETFOCUS, &FocusWitness::OnSetFocus)
END_MESSAGE_MAP()

TEST(DialogModalLoop, InitialisationReturningTrueFocusesTheFirstTabStop) {
    class Dialog : public CDialog {
    public:
        Dialog() : CDialog(IDD_AMOUNT) {}
        FocusWitness edit;
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            edit.SubclassDlgItem(IDC_AMOUNT, this);
            // EndDialog here keeps the dialog from ever being shown, so any focus came from the
            // dialog manager after initialisation.
            EndDialog(IDOK);
            return TRUE;
        }
    } dialog;
    dialog.DoModal();
    EXPECT_GE(dialog.edit.focusCount, 1);
    EXPECT_FALSE(dialog.edit.dialogVisibleAtFirstFocus) << "focused by the dialog manager";
}

TEST(DialogModalLoop, ExchangesDataOnInitialisationAndOnOk) {
    ScriptedDialog dialog(IDD_VISIBLE);
    // A plain IDOK command goes through CDialog's OK handling, which must save data before ending.
    // The exchanges therefore read FALSE from initialisation, then TRUE.
    dialog.whenRunning = [&] { dialog.SendMessageA(WM_COMMAND, IDOK); };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<BOOL>{FALSE, TRUE}), dialog.exchanges);
}

TEST(DialogModalLoop, AHiddenDialogStaysInItsLoop) {
    ScriptedDialog dialog;
    bool stillRunningHidden = false;
    bool hidden = false;
    dialog.whenRunning = [&] {
        // Hiding happens inside the loop; the later action checks that the loop did not end.
        dialog.ShowWindow(SW_HIDE);
        hidden = true;
    };
    DelayedAction later(
        300,
        [&] {
            // The window must still exist, but hidden, 300 ms after the hide.
            stillRunningHidden = IsWindow(dialog.m_hWnd) && !IsWindowVisible(dialog.m_hWnd);
            dialog.EndDialog(3);
        },
        [&] { return hidden; });
    EXPECT_EQ(3, dialog.DoModal());
    EXPECT_TRUE(stillRunningHidden);
}

TEST(DialogModalLoop, NestedDialogsRunTheirOwnLoopsOverADisabledOwner) {
    ScriptedDialog outer;
    CWinApp app;
    // The inner dialog has no parent, so its owner must come from the application's main window.
    app.m_pMainWnd = &outer; // the inner dialog's owner, having no parent
    int innerResult = 0;
    bool ownerDisabledMeanwhile = false;
    bool ownerEnabledAfter = false;
    outer.whenRunning = [&] {
        ScriptedDialog inner(IDD_VISIBLE);
        inner.whenRunning = [&] {
            ownerDisabledMeanwhile =
                GetWindow(inner.m_hWnd, GW_OWNER) == outer.m_hWnd && !IsWindowEnabled(outer.m_hWnd);
            inner.EndDialog(8);
        };
        innerResult = inner.DoModal();
        // Read once inner's DoModal has returned, when outer must be enabled again.
        ownerEnabledAfter = IsWindowEnabled(outer.m_hWnd);
        outer.EndDialog(9);
    };
    EXPECT_EQ(9, outer.DoModal());
    EXPECT_EQ(8, innerResult);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(ownerEnabledAfter);
}

TEST(DialogModalLoop, TheParentOwnsTheDialog) {
    ScriptedDialog parent;
    HWND parentWindow = nullptr;
    HWND owner = nullptr;
    parent.whenRunning = [&] {
        parentWindow = parent.m_hWnd;
        ScriptedDialog child(IDD_VISIBLE, &parent);
        child.whenRunning = [&] {
            owner = GetWindow(child.m_hWnd, GW_OWNER);
            child.EndDialog(IDOK);
        };
        child.DoModal();
        parent.EndDialog(IDOK);
    };
    parent.DoModal();
    EXPECT_EQ(parentWindow, owner);
}

TEST(DialogModalLoop, QuitEndsEveryLoopAndStaysQueued) {
    ScriptedDialog outer;
    int innerResult = 0;
    outer.whenRunning = [&] {
        ScriptedDialog inner(IDD_VISIBLE);
        // The quit is posted from the innermost loop. Both DoModal calls must return -1, and the
        // quit must stay queued with its code 21.
        inner.whenRunning = [] { PostQuitMessage(21); };
        innerResult = inner.DoModal();
    };
    EXPECT_EQ(-1, outer.DoModal());
    EXPECT_EQ(-1, innerResult);
    MSG quit;
    // PM_REMOVE takes the quit message so that it does not reach later tests.
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(21u, quit.wParam);
}

// Keys go to the focused control, as the keyboard would send them.
struct KeyCase {
    const char* what;
    UINT templateId;
    int focusId;
    UINT key;
    int expected;
};

TEST(DialogKeys, EndTheDialogWithTheDefaultOrCancelCommand) {
    // Enter and Escape give IDOK and IDCANCEL from controls that do not take those keys. When the
    // template has a default button, Enter gives IDC_APPLY, which OnApply returns.
    const KeyCase cases[] = {
        {"Enter in a multi-line edit without want-return", IDD_AMOUNT, IDC_AMOUNT, VK_RETURN, IDOK},
        {"Enter on an owner-drawn button", IDD_AMOUNT, IDC_PICTURE, VK_RETURN, IDOK},
        {"Escape in a multi-line edit", IDD_AMOUNT, IDC_AMOUNT, VK_ESCAPE, IDCANCEL},
        {"Escape on an owner-drawn button", IDD_AMOUNT, IDC_PICTURE, VK_ESCAPE, IDCANCEL},
        {"Enter in a multi-line edit, default button set", IDD_DEFAULT_BUTTON, IDC_AMOUNT,
         VK_RETURN, IDC_APPLY},
    };
    for (const KeyCase& keyCase : cases) {
        ScriptedDialog dialog(keyCase.templateId);
        dialog.whenRunning = [&] {
            HWND target = dialog.Item(keyCase.focusId);
            ::SetFocus(target);
            PostKeyPress(target, keyCase.key);
        };
        // If no key ends the dialog within 3000 ms, it ends with -100, which no case expects.
        DelayedAction giveUp(3000, [&] { dialog.EndDialog(-100); });
        EXPECT_EQ(keyCase.expected, dialog.DoModal()) << keyCase.what;
    }
}

TEST(DialogKeys, EnterInAWantReturnEditStartsANewLine) {
    ScriptedDialog dialog(IDD_DEFAULT_BUTTON);
    CString notes;
    dialog.whenRunning = [&] {
        HWND edit = dialog.Item(IDC_NOTES);
        ::SetFocus(edit);
        PostCharacters(edit, "a");
        PostKeyPress(edit, VK_RETURN);
    };
    DelayedAction later(
        100,
        [&] {
            dialog.GetDlgItem(IDC_NOTES)->GetWindowTextA(notes);
            dialog.EndDialog(IDCANCEL);
        },
        [&] { return GetWindowTextLengthA(dialog.Item(IDC_NOTES)) >= 3; });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("a\r\n", notes);
}

TEST(DialogSystemCommands, RestoreShowsAHiddenDialog) {
    ScriptedDialog dialog;
    bool shown = false;
    dialog.whenRunning = [&] {
        dialog.ShowWindow(SW_HIDE);
        // SC_RESTORE is sent while hidden; the dialog must be visible right after SendMessage
        // returns.
        dialog.SendMessageA(WM_SYSCOMMAND, SC_RESTORE);
        shown = IsWindowVisible(dialog.m_hWnd);
        dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::vector<UINT>{SC_RESTORE}, dialog.systemCommands);
}

TEST(DialogSystemCommands, CloseEndsTheDialogWithCancelShownOrHidden) {
    // Close must give IDCANCEL whether the dialog is shown or hidden.
    for (int show : {SW_SHOW, SW_HIDE}) {
        ScriptedDialog dialog;
        dialog.whenRunning = [&] {
            dialog.ShowWindow(show);
            dialog.SendMessageA(WM_SYSCOMMAND, SC_CLOSE);
        };
        DelayedAction giveUp(3000, [&] { dialog.EndDialog(-100); });
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "show command " << show;
        EXPECT_EQ(std::vector<UINT>{SC_CLOSE}, dialog.systemCommands);
    }
}

// The rate dialog's way: its own IDOK entry takes the command before CDialog's.
class KeepsRunningOnOk : public CDialog {
public:
    KeepsRunningOnOk() : CDialog(IDD_VISIBLE) {}
    int changes = 0;

protected:
    void OnChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeepsRunningOnOk, CDialog)
ON_BN_CLICKED(IDOK, &KeepsRunningOnOk::OnChange)
END_MESSAGE_MAP()

TEST(DialogCommands, ADerivedEntryForOkWinsOverOnOk) {
    KeepsRunningOnOk dialog;
    bool stillRunning = false;
    DelayedAction press(
        50,
        [&] {
            // The first press is a command sent directly; the second is Enter on the focused OK
            // button. Both must reach OnChange rather than CDialog's OK handling.
            dialog.SendMessageA(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
            HWND ok = GetDlgItem(dialog.m_hWnd, IDOK);
            ::SetFocus(ok);
            PostKeyPress(ok, VK_RETURN);
        },
        [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });
    DelayedAction check(
        100,
        [&] {
            stillRunning = IsWindow(dialog.m_hWnd);
            // IDCANCEL has no derived entry, so CDialog's cancel ends the loop.
            dialog.SendMessageA(WM_COMMAND, IDCANCEL);
        },
        [&] { return dialog.changes == 2; });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(2, dialog.changes);
    EXPECT_TRUE(stillRunning);
}

} // namespace
