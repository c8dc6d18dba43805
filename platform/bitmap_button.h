#pragma once
// CBitmapButton: an owner-drawn button that shows bitmap resources instead
// of its text.

#include "platform/wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
};

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)

public:
    // Loads the named bitmap resources of the module (focus and disabled are
    // optional), releasing any loaded before. TRUE when the up image loaded.
    BOOL LoadBitmaps(LPCSTR up, LPCSTR down, LPCSTR focus = nullptr, LPCSTR disabled = nullptr);

    // Draws the up image, or while the button is selected the down image (the
    // focus or disabled image when given and the state asks for it), at the
    // item rectangle's top-left at the bitmap's own size. Draws nothing
    // without an up image.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

    // Answers WM_DRAWITEM reflected from the parent with DrawItem.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CBitmap m_up, m_down, m_focus, m_disabled;
};
