/*
 * Runs the test body from OnInitDialog and ends the dialog right after it, so DoModal returns
 * before the modal loop shows the window. The erase handler counts each WM_ERASEBKGND and then
 * passes it to the background dialog's own erase. The window helpers call Win32 directly on
 * m_hWnd.
 */
#include "tests/imaging/test_dialog.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(TestDialog, CBackgroundDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TestDialog::TestDialog() : CBackgroundDialog(IDD_CONVERTER) {}

void TestDialog::RunWhileOpen(std::function<void()> body) {
    m_body = std::move(body);
    DoModal();
}

BOOL TestDialog::OnInitDialog() {
    CBackgroundDialog::OnInitDialog();
    m_body();
    EndDialog(IDOK);
    return TRUE;
}

BOOL TestDialog::OnEraseBkgnd(CDC* pDC) {
    ++m_erases;
    return CBackgroundDialog::OnEraseBkgnd(pDC);
}

void TestDialog::SetClientSize(int width, int height) {
    if (width == 0 && height == 0) {
        ::ShowWindow(m_hWnd, SW_MINIMIZE);
        return;
    }
    RECT window, client;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    // The frame is the outer size minus the client size; GetClientRect's left and top are 0. For
    // example, a 316-wide window with a 300-wide client gives 16, so asking for 200 sets 216.
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width + frameWidth, height + frameHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TestDialog::ShowValidated() {
    ::ShowWindow(m_hWnd, SW_SHOWNA);
    ::ValidateRect(m_hWnd, nullptr);
}

bool TestDialog::HasUpdateRect(RECT* rect) const {
    RECT ignored;
    // FALSE asks without sending an erase; a null rect is replaced with a local one.
    return ::GetUpdateRect(m_hWnd, rect ? rect : &ignored, FALSE);
}

int TestDialog::PaintPending() {
    const int before = m_erases;
    ::UpdateWindow(m_hWnd);
    // UpdateWindow paints synchronously, so the erases it causes are counted before it returns.
    return m_erases - before;
}
