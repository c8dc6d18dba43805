/*
 * Draws an owner-drawn button from up to four bitmaps: LoadBitmaps fills them, and the reflected
 * WM_DRAWITEM reaches DrawItem through OnChildNotify.
 */
#include "platform/bitmap_button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(LPCSTR up, LPCSTR down, LPCSTR focus, LPCSTR disabled) {
    const struct {
        CBitmap& bitmap;
        LPCSTR name;
    } images[] = {{m_up, up}, {m_down, down}, {m_focus, focus}, {m_disabled, disabled}};
    for (const auto& image : images) {
        image.bitmap.DeleteObject();
        // A null name or a failed load leaves that slot empty, and DrawItem then falls back to the
        // up image.
        if (image.name)
            image.bitmap.LoadBitmapA(image.name);
    }
    return m_up.m_hObject != nullptr;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
    const CBitmap* image = &m_up;
    // Selected beats focus, which beats disabled; a state whose image is missing falls through, so
    // a selected, focused button without a down image shows its focus image.
    if ((item->itemState & ODS_SELECTED) && m_down.m_hObject)
        image = &m_down;
    else if ((item->itemState & ODS_FOCUS) && m_focus.m_hObject)
        image = &m_focus;
    else if ((item->itemState & ODS_DISABLED) && m_disabled.m_hObject)
        image = &m_disabled;

    BITMAP size;
    if (!image->m_hObject || !image->GetBitmap(&size))
        return;
    HDC memory = CreateCompatibleDC(item->hDC);
    HGDIOBJ previous = SelectObject(memory, image->m_hObject);
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, size.bmWidth, size.bmHeight, memory, 0,
           0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

BOOL CBitmapButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem(LPDRAWITEMSTRUCT(lParam));
    *result = TRUE;
    return TRUE;
}
