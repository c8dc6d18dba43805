/*
 * Forwards drawing calls to the context in m_hDC. FromHandle wraps a bare handle in a temporary
 * CDC from one static map, and CPaintDC and CClientDC acquire their context in the constructor and
 * give it back in the destructor.
 */
#include "platform/gdi.h"

#include "platform/detail/temporary_map.h"
#include "platform/palette_calls.h"
#include "platform/wnd.h"

CDC* CDC::FromHandle(HDC dc) {
    static TemporaryMap<CDC, HDC> temporaries(&CDC::m_hDC);
    return temporaries.Wrap(dc);
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
    // The replaced palette comes back as a temporary wrapper, so a null handle yields null.
    return CPalette::FromHandle(RoutedSelectPalette(m_hDC, *palette, forceBackground));
}

UINT CDC::RealizePalette() {
    return RoutedRealizePalette(m_hDC);
}

int CDC::SetStretchBltMode(int mode) {
    return ::SetStretchBltMode(m_hDC, mode);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd) {
    m_hDC = BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    m_hDC = GetDC(m_hWnd);
}

CClientDC::~CClientDC() {
    ReleaseDC(m_hWnd, m_hDC);
}
