#pragma once
// CBackgroundDialog: a modal dialog with a bitmap background. The image is
// painted whenever the background is erased; buttons and static controls
// (trackbars apart) draw on a transparent background so that it shows
// through them; and the dialog takes part in the palette messages so that
// an 8-bit image keeps its colours on a 256-colour display. Until an image
// is loaded everything behaves as a plain dialog.
//
// A subclass picks its background once, while it initialises:
//   BOOL CConverterDlg::OnInitDialog() {
//       CBackgroundDialog::OnInitDialog();
//       SetBackground(IDB_BACKGROUND, BG_TILE);
//       ...

#include "imaging/dib_image.h"
#include "platform/dialog.h"

class CBackgroundDialog : public CDialog {
public:
    // How the image covers the client area. Any other value tiles.
    enum {
        BG_TILE = 0,    // repeated from the top-left corner
        BG_STRETCH = 1, // stretched over the whole client area
        BG_CENTER = 2,  // once at natural size, centred, over the plain background
    };

    CBackgroundDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Tile mode, and the hollow brush ready for transparent controls.
    void InitBackground();
    // Stores nMode (kept even when the load fails), then loads bitmap
    // resource nIDBitmap (a 16-bit id) as the background; the load's
    // result. Does not repaint: call it before the window is first shown.
    BOOL SetBackground(UINT nIDBitmap, int nMode);

protected:
    // Paints the image by the mode and returns TRUE; without an image, the
    // ordinary erase.
    BOOL OnEraseBkgnd(CDC* pDC);
    // With an image: TRANSPARENT background mode and the hollow brush for
    // buttons and for statics other than trackbars ("msctls_trackbar32",
    // matched case-sensitively). Everything else gets the dialog's default.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Realises the image's palette in the foreground; when that maps
    // entries, repaints everything and returns TRUE. Without a palette (or
    // a window), the default processing.
    BOOL OnQueryNewPalette();
    // Another application's window changed the system palette: realises the
    // image's palette in the background and repaints when entries were
    // mapped. A change made by this dialog or one of its children, or one
    // arriving without a palette, gets the default processing.
    void OnPaletteChanged(CWnd* pFocusWnd);

    CDibImage m_image;
    int m_nBackgroundMode;
    CBrush m_hollowBrush; // the stock hollow brush: deleting it does nothing

private:
    void TileBackground(CDC* pDC, int clientWidth, int clientHeight);
    // Realises the image's palette in a client-area context; entries mapped.
    UINT RealizeImagePalette(BOOL forceBackground);

    DECLARE_MESSAGE_MAP()
};
