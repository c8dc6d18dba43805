/*
 * Keeps one owned GDI object per wrapper: Attach takes it, Detach gives it up, and DeleteObject,
 * which the destructor also runs, detaches before deleting, so the member is empty even when
 * deletion fails.
 */
#include "platform/gdi.h"

#include "platform/app.h"
#include "platform/detail/temporary_map.h"

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (m_hObject || !object)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    return ::DeleteObject(Detach());
}

BOOL CBitmap::LoadBitmapA(LPCSTR name) {
    if (m_hObject)
        return FALSE;
    // Attach refuses a null handle, so a failed load returns FALSE and leaves the bitmap empty.
    return Attach(::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const {
    return ::GetObjectA(m_hObject, sizeof *bitmap, bitmap);
}

CPalette* CPalette::FromHandle(HPALETTE palette) {
    static TemporaryMap<CPalette, HGDIOBJ> temporaries(&CPalette::m_hObject);
    return temporaries.Wrap(palette);
}

BOOL CPalette::CreatePalette(LPLOGPALETTE logicalPalette) {
    if (m_hObject)
        return FALSE;
    return Attach(::CreatePalette(logicalPalette));
}
