#pragma once
// CDibImage: one device-independent bitmap held in memory - the info header
// with its colour table, the pixel rows, and a logical palette made from the
// colour table - filled from a bitmap resource of the executable and painted
// onto a device context at natural size or stretched.
//
// Empty after construction and after a failed conversion; every load
// replaces the previous image completely. Objects are not copied.

#include "platform/gdi.h"

class CDibImage {
public:
    CDibImage() = default;
    virtual ~CDibImage();
    CDibImage(const CDibImage&) = delete;
    CDibImage& operator=(const CDibImage&) = delete;

    // The whole image stretched into the cx x cy rectangle at (x, y). With a
    // palette, first selects it as a foreground palette, realises it and
    // sets COLORONCOLOR stretching, and selects the previous palette back
    // afterwards. An empty image paints nothing, but a palette left from an
    // earlier image is still selected and realised.
    virtual void PaintStretched(CDC* pDC, int x, int y, int cx, int cy);
    // The whole image at natural size, top-left corner at (x, y), through
    // PaintStretched. Needs a loaded image.
    virtual void PaintAt(CDC* pDC, int x, int y);

    // Replaces the image with bitmap resource name (a string, or an id made
    // with MAKEINTRESOURCE) of the executable. Without such a resource,
    // FALSE and the image is left as it was; otherwise CreateFromBitmap's
    // result.
    BOOL LoadFromResource(LPCSTR name);
    // Replaces the image with the rows of pBitmap as GDI gives them through
    // pDC: bitmaps of 1, 4 or 8 bits per pixel keep their depth and colour
    // table and get a palette, deeper ones become 24-bit images without
    // either. FALSE, with the image empty, when the depth is none of those,
    // the rows would not fit in a 32-bit size, there is no memory for them,
    // or GDI copies fewer rows than the height: the height is asked for as a
    // 16-bit count, so bitmaps taller than 65,535 rows fail. A failure keeps
    // the palette of the image held before. The header and the palette are
    // small: without memory for them the program ends, as with operator new.
    BOOL CreateFromBitmap(CDC* pDC, CBitmap* pBitmap);
    // Replaces the palette with one made from the colour table; TRUE when
    // there is a palette now (images of 8 bits per pixel or fewer).
    BOOL BuildPalette();

    // The accessors that read the header need a loaded image: callers test
    // GetBits first.
    BITMAPINFO* GetInfo() const { return m_pInfo; }
    RGBQUAD* GetColorTable() const; // null while empty
    BYTE* GetBits() const { return m_pBits; }
    int GetWidth() const { return m_pInfo->bmiHeader.biWidth; }
    int GetHeight() const { return m_pInfo->bmiHeader.biHeight; }
    int PaletteColorCount() const { return ColorsUsed(&m_pInfo->bmiHeader); }

    // The header's colours-used field, or when that is 0, 2 to the power of
    // its bit count (shift taken modulo 32).
    static int ColorsUsed(const BITMAPINFOHEADER* header);

    // Owned by the image; read them, don't change or free them.
    BITMAPINFO* m_pInfo = nullptr;  // the header, then the colour table
    BYTE* m_pBits = nullptr;        // rows, bottom row first, 4-byte aligned
    CPalette* m_pPalette = nullptr; // from the colour table; null above 8 bits

private:
    // CreateFromBitmap up to the palette; false at the first failure, which
    // may leave rows or a header for the caller to free.
    bool CopyBitmap(CDC* pDC, CBitmap* pBitmap);
    void FreeRows();
    void FreeInfo();
};
