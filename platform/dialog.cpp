#include "platform/dialog.h"

#include "platform/app.h"
#include "platform/detail/temporary_map.h"
#include "platform/detail/window_procedure.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {
// Nesting depth of the dialogs' modal loops: temporaries go only when the
// outermost one is idle, since a handler below an inner loop may hold one.
int modalLoopDepth = 0;

// The dialog's messages all reach the layer first (the window is subclassed
// at creation); the dialog manager then processes what the object leaves.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

bool IsMultilineEditWithoutWantReturn(HWND window) {
    char className[8];
    if (!GetClassNameA(window, className, sizeof className) || lstrcmpiA(className, "Edit") != 0)
        return false;
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return (style & ES_MULTILINE) && !(style & ES_WANTRETURN);
}
} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

int CDialog::DoModal() {
    LPCSTR name = MAKEINTRESOURCEA(m_templateId);
    HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    HRSRC resource = FindResourceA(module, name, RT_DIALOG);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    auto dialogTemplate = loaded ? LPCDLGTEMPLATEA(LockResource(loaded)) : nullptr;
    if (!dialogTemplate || m_hWnd)
        return -1;

    HWND owner = FindOwner();
    const bool reenableOwner = owner && IsWindowEnabled(owner);
    if (reenableOwner)
        EnableWindow(owner, FALSE);

    m_endCode = -1;
    m_continueModal = true;
    HWND dialog;
    {
        CreationHook hook(*this);
        dialog = CreateDialogIndirectParamA(module, dialogTemplate, owner, NoDialogProc, 0);
    }
    if (dialog)
        RunModalLoop();
    else
        m_endCode = -1;
    m_continueModal = false;

    // The owner first, so that activation does not leave the application.
    if (reenableOwner)
        EnableWindow(owner, TRUE);
    if (owner && m_hWnd && GetActiveWindow() == m_hWnd)
        SetActiveWindow(owner);
    DestroyWindow();
    return m_endCode;
}

void CDialog::RunModalLoop() {
    ++modalLoopDepth;
    bool showWhenIdle = !(GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE);
    while (m_continueModal && m_hWnd) {
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (showWhenIdle) {
                showWhenIdle = false;
                ShowWindow(SW_SHOWNORMAL);
                continue;
            }
            if (modalLoopDepth == 1)
                TemporaryMapBase::DeleteAll();
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam)); // for the loops below this one
            break;
        }
        if (!PreTranslateEnterInMultilineEdit(message) && !IsDialogMessageA(m_hWnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    --modalLoopDepth;
}

// Windows sends the default command for Enter in such an edit; Wine does not
// when no control has id IDOK. Doing it here makes both behave alike.
bool CDialog::PreTranslateEnterInMultilineEdit(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN ||
        !::IsChild(m_hWnd, message.hwnd) || !IsMultilineEditWithoutWantReturn(message.hwnd))
        return false;
    DWORD defaultId = DWORD(SendMessageA(DM_GETDEFID));
    UINT id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
    SendMessageA(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(m_hWnd, int(id))));
    return true;
}

void CDialog::EndDialog(int code) {
    m_endCode = code;
    m_continueModal = false;
    // Wakes the loop when this runs outside its dispatch (a message sent from
    // another thread arrives while the loop waits).
    if (m_hWnd)
        PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

HWND CDialog::FindOwner() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWinThread* thread = AfxGetThread();
    CWnd* mainWindow = thread ? thread->GetMainWnd() : nullptr;
    return mainWindow && mainWindow != this ? mainWindow->m_hWnd : nullptr;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    CDataExchange exchange{FALSE, this};
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::OnOK() {
    CDataExchange exchange{TRUE, this};
    DoDataExchange(&exchange);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}
