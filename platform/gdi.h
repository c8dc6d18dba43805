#pragma once
// GDI wrappers. A CGdiObject owns the object it holds (Attach, or a Create/
// Load call) and deletes it when destroyed; a CDC never releases a device
// context itself, CPaintDC and CClientDC end what they begin.
//
// FromHandle wrappers are temporary: they own nothing, and the layer deletes
// them when the outermost modal loop is next idle. Don't keep one longer.

#include <windows.h>

class CWnd;

class CGdiObject {
public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Takes ownership of object; FALSE (and nothing changes) if one is held
    // already or object is null.
    BOOL Attach(HGDIOBJ object);
    // Gives up ownership without deleting.
    HGDIOBJ Detach();
    // Deletes the held object; FALSE when there is none.
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
};

class CBitmap : public CGdiObject {
public:
    // Loads bitmap resource name (a string or MAKEINTRESOURCE id) of the module.
    BOOL LoadBitmapA(LPCSTR name);
    // Fills *bitmap with the description (size, depth); the byte count or 0.
    int GetBitmap(BITMAP* bitmap) const;
    operator HBITMAP() const { return HBITMAP(GetSafeHandle()); }
};

class CPalette : public CGdiObject {
public:
    static CPalette* FromHandle(HPALETTE palette);
    BOOL CreatePalette(LPLOGPALETTE logicalPalette);
    operator HPALETTE() const { return HPALETTE(GetSafeHandle()); }
};

class CBrush : public CGdiObject {
public:
    operator HBRUSH() const { return HBRUSH(GetSafeHandle()); }
};

class CDC {
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    static CDC* FromHandle(HDC dc); // null for a null dc
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return GetSafeHdc(); }

    // Selects palette (a background palette when forceBackground); the one
    // it replaces, or null on failure.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    int SetStretchBltMode(int mode);
    int SetBkMode(int mode);
    BOOL DrawIcon(int x, int y, HICON icon);
};

// The paint context of a WM_PAINT: BeginPaint now, EndPaint when destroyed.
class CPaintDC : public CDC {
public:
    PAINTSTRUCT m_ps{};

    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

private:
    HWND m_hWnd;
};

// A window's client-area context (the screen's for a null window), released
// when destroyed.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
