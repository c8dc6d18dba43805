#pragma once
// CDialog: a modal dialog made from a dialog template of the module.

#include "platform/wnd.h"

// What DoDataExchange is asked to do: load the controls from the object's
// data (m_bSaveAndValidate FALSE, while initialising) or store them back
// (TRUE, on OK).
struct CDataExchange {
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the window from the template, owned by the parent's window, else
    // by the application's main window when that is not this dialog; disables
    // the owner while the dialog runs. Runs the dialog's own modal loop, which
    // shows a template without WS_VISIBLE when the queue first goes idle and
    // ends only by EndDialog (hiding does not end it). Destroys the window and
    // returns the code given to EndDialog; -1 when the window could not be
    // made, or when WM_QUIT (posted again for the loops below) ended the loop.
    //
    // Keys: Escape sends IDCANCEL. Enter sends the default button's id (IDOK
    // when the dialog has none), from a multi-line edit without ES_WANTRETURN
    // too; a want-return edit keeps the key. System commands left to Default:
    // SC_RESTORE shows a hidden dialog, SC_CLOSE ends it with IDCANCEL.
    int DoModal();
    // Makes DoModal return code once the current message has been handled.
    void EndDialog(int code);

    // WM_INITDIALOG. Overrides call this first. Loads the controls through
    // DoDataExchange; TRUE lets the dialog manager focus the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();     // stores through DoDataExchange, ends with IDOK
    virtual void OnCancel(); // ends with IDCANCEL

protected:
    virtual void DoDataExchange(CDataExchange* exchange);

private:
    LRESULT HandleInitDialog(WPARAM focus, LPARAM param);
    HWND FindOwner() const;
    void RunModalLoop();
    bool PreTranslateEnterInMultilineEdit(const MSG& message);

    UINT m_templateId;
    CWnd* m_pParentWnd;
    bool m_continueModal = false;
    int m_endCode = -1;

    DECLARE_MESSAGE_MAP()
};
