/*
 * Paints a loaded bitmap as the dialog's background and lets buttons and statics show it through.
 * SetBackground stores the mode and fills m_image, OnEraseBkgnd draws it by that mode, and
 * OnCtlColor hands those controls the hollow brush. The palette handlers realise the image's
 * palette through RealizeImagePalette and invalidate the dialog so that the erase repaints it.
 * Without an image each handler defers to the default processing.
 */
#include "imaging/background_dialog.h"

#include <cstring>

namespace {
// Trackbars ask with the static code but paint their own background.
bool IsTrackbar(CWnd* control) {
    // With a null window GetClassNameA fails, the buffer stays empty and the control counts as no
    // trackbar.
    char className[256] = "";
    ::GetClassNameA(control ? control->GetSafeHwnd() : nullptr, className, sizeof className);
    return std::strcmp(className, "msctls_trackbar32") == 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CBackgroundDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CBackgroundDialog::CBackgroundDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd) {
    InitBackground();
}

void CBackgroundDialog::InitBackground() {
    m_nBackgroundMode = BG_TILE;
    m_hollowBrush.Attach(::GetStockObject(NULL_BRUSH));
}

BOOL CBackgroundDialog::SetBackground(UINT nIDBitmap, int nMode) {
    m_nBackgroundMode = nMode;
    return m_image.LoadFromResource(MAKEINTRESOURCEA(WORD(nIDBitmap)));
}

BOOL CBackgroundDialog::OnEraseBkgnd(CDC* pDC) {
    if (!m_image.GetBits())
        return BOOL(Default());

    RECT client;
    GetClientRect(&client);
    const int clientWidth = client.right - client.left;
    const int clientHeight = client.bottom - client.top;
    switch (m_nBackgroundMode) {
    case BG_STRETCH:
        m_image.PaintStretched(pDC, 0, 0, clientWidth, clientHeight);
        break;
    case BG_CENTER:
        // Erases the plain background first, as the image may not cover the client area: a
        // 100-pixel-wide image in a 300-pixel client is drawn at x = 100, and a wider one at a
        // negative offset.
        Default();
        m_image.PaintAt(pDC, (clientWidth - m_image.GetWidth()) / 2,
                        (clientHeight - m_image.GetHeight()) / 2);
        break;
    default:
        TileBackground(pDC, clientWidth, clientHeight);
        break;
    }
    return TRUE;
}

void CBackgroundDialog::TileBackground(CDC* pDC, int clientWidth, int clientHeight) {
    const int tileWidth = m_image.GetWidth();
    const int tileHeight = m_image.GetHeight();
    // Stepping by an empty tile would never reach the edge.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    // Starts at the top-left corner and steps a whole tile at a time; with a 250-pixel client and
    // 100-pixel tiles, columns fall at 0, 100 and 200, and the last is clipped at the edge.
    for (int y = 0; y < clientHeight; y += tileHeight)
        for (int x = 0; x < clientWidth; x += tileWidth)
            m_image.PaintAt(pDC, x, y);
}

HBRUSH CBackgroundDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const bool transparent =
        m_image.GetBits() &&
        (nCtlColor == CTLCOLOR_BTN || (nCtlColor == CTLCOLOR_STATIC && !IsTrackbar(pWnd)));
    if (!transparent)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    return m_hollowBrush;
}

BOOL CBackgroundDialog::OnQueryNewPalette() {
    if (!m_image.m_pPalette || !GetSafeHwnd())
        return BOOL(Default());
    if (RealizeImagePalette(FALSE) == 0)
        return FALSE;
    InvalidateRect(nullptr, TRUE);
    return TRUE;
}

void CBackgroundDialog::OnPaletteChanged(CWnd* pFocusWnd) {
    const HWND changer = pFocusWnd ? pFocusWnd->GetSafeHwnd() : nullptr;
    if (!m_image.m_pPalette || !GetSafeHwnd() || changer == m_hWnd || IsChild(pFocusWnd)) {
        Default();
        return;
    }
    if (RealizeImagePalette(TRUE) != 0)
        InvalidateRect(nullptr, TRUE);
}

UINT CBackgroundDialog::RealizeImagePalette(BOOL forceBackground) {
    CClientDC dc(this);
    CPalette* previous = dc.SelectPalette(m_image.m_pPalette, forceBackground);
    const UINT mapped = dc.RealizePalette();
    if (previous)
        dc.SelectPalette(previous, TRUE);
    return mapped;
}
