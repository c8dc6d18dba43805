/*
 * Holds one bitmap as a DIB in memory and paints it. LoadFromResource loads a DIB section and
 * passes it to CreateFromBitmap. There CopyBitmap allocates and fills the rows and the header with
 * its colour table through GetDIBits, and BuildPalette turns that table into a CPalette.
 * PaintStretched, and PaintAt through it, draw with StretchDIBits under that palette.
 */
#include "imaging/dib_image.h"

#include "imaging/dib_storage.h"
#include "platform/app.h"
#include "platform/checked_allocation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CDibImage::~CDibImage() {
    FreeInfo();
    FreeRows();
    delete m_pPalette;
}

void CDibImage::PaintStretched(CDC* pDC, int x, int y, int cx, int cy) {
    if (!pDC)
        return;
    CPalette* previous = nullptr;
    if (m_pPalette) {
        previous = pDC->SelectPalette(m_pPalette, FALSE);
        pDC->RealizePalette();
        pDC->SetStretchBltMode(COLORONCOLOR);
    }
    if (m_pInfo)
        ::StretchDIBits(pDC->GetSafeHdc(), x, y, cx, cy, 0, 0, GetWidth(), GetHeight(), m_pBits,
                        m_pInfo, DIB_RGB_COLORS, SRCCOPY);
    // Only a palette selected above leaves a previous one to restore; FALSE reselects it as a
    // foreground palette.
    if (previous)
        pDC->SelectPalette(previous, FALSE);
}

void CDibImage::PaintAt(CDC* pDC, int x, int y) {
    PaintStretched(pDC, x, y, GetWidth(), GetHeight());
}

BOOL CDibImage::LoadFromResource(LPCSTR name) {
    HANDLE loaded = ::LoadImageA(AfxGetModuleState()->m_hCurrentInstanceHandle, name, IMAGE_BITMAP,
                                 0, 0, LR_CREATEDIBSECTION);
    if (!loaded)
        return FALSE;
    // In this order, so that the loaded bitmap is deleted before the
    // screen's context is released.
    CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.Attach(loaded);
    return CreateFromBitmap(&screen, &bitmap);
}

BOOL CDibImage::CreateFromBitmap(CDC* pDC, CBitmap* pBitmap) {
    // CopyBitmap can fail after allocating either block, so both are freed here to leave the image
    // empty.
    if (!CopyBitmap(pDC, pBitmap)) {
        FreeRows();
        FreeInfo();
        return FALSE;
    }
    BuildPalette();
    return TRUE;
}

bool CDibImage::CopyBitmap(CDC* pDC, CBitmap* pBitmap) {
    HBITMAP bitmap = pBitmap ? HBITMAP(pBitmap->GetSafeHandle()) : nullptr;
    BITMAP source{};
    ::GetObjectA(bitmap, sizeof source, &source);
    const LONG width = source.bmWidth;
    const LONG height = source.bmHeight;
    const WORD depth = source.bmBitsPixel;

    // The previous rows are freed before any check, so every early return below leaves no rows.
    FreeRows();
    // Checked before anything is allocated: an odd depth would have the
    // palette read past a colour table that is never made.
    if (!IsStorableDepth(depth))
        return false;
    std::size_t rowsSize = 0;
    if (!StoredRowsSize(width, height, depth, &rowsSize))
        return false; // too large to hold
    // Sized by the bitmap, so this one may fail.
    m_pBits = static_cast<BYTE*>(std::malloc(rowsSize));
    if (!m_pBits)
        return false;

    // For example an 8-bit source gives a 40-byte header and 256 four-byte entries, 1,064 bytes; a
    // 24-bit or 32-bit one gives the header alone.
    const std::size_t infoSize =
        sizeof(BITMAPINFOHEADER) + ColorTableEntries(depth) * sizeof(RGBQUAD);
    FreeInfo();
    m_pInfo = static_cast<BITMAPINFO*>(std::memset(CheckedRealloc(nullptr, infoSize), 0, infoSize));
    BITMAPINFOHEADER& header = m_pInfo->bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = source.bmPlanes;
    // Deeper sources are asked for as 24 bits, matching the row size StoredRowsSize reserved for
    // them.
    header.biBitCount = depth <= 8 ? depth : 24;
    header.biCompression = BI_RGB;

    // The line count is a 16-bit number here: taller bitmaps come back short.
    const int copied = ::GetDIBits(pDC ? pDC->GetSafeHdc() : nullptr, bitmap, 0, WORD(height),
                                   m_pBits, m_pInfo, DIB_RGB_COLORS);
    // GetDIBits returns the number of rows copied; anything short of the height, including 0 on
    // failure, is a failure.
    return copied == height;
}

BOOL CDibImage::BuildPalette() {
    delete m_pPalette;
    m_pPalette = nullptr;
    // The old palette is gone even when no new one is made, so a 24-bit image ends with none.
    if (!m_pInfo || m_pInfo->bmiHeader.biBitCount > 8)
        return FALSE;

    // Never more entries than the colour table that was made holds.
    const int count =
        std::min(PaletteColorCount(), ColorTableEntries(m_pInfo->bmiHeader.biBitCount));
    auto* logical = static_cast<LOGPALETTE*>(
        CheckedRealloc(nullptr, sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY)));
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(count);
    PALETTEENTRY* entries = logical->palPalEntry;
    const RGBQUAD* table = GetColorTable();
    for (int i = 0; i < count; ++i)
        entries[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};

    auto* palette = new CPalette;
    if (palette->CreatePalette(logical))
        m_pPalette = palette;
    else
        delete palette;
    std::free(logical);
    return m_pPalette != nullptr;
}

RGBQUAD* CDibImage::GetColorTable() const {
    return m_pInfo ? m_pInfo->bmiColors : nullptr;
}

int CDibImage::ColorsUsed(const BITMAPINFOHEADER* header) {
    if (header->biClrUsed != 0)
        return int(header->biClrUsed);
    return 1 << (header->biBitCount % 32);
}

void CDibImage::FreeRows() {
    std::free(m_pBits);
    m_pBits = nullptr;
}

void CDibImage::FreeInfo() {
    std::free(m_pInfo);
    m_pInfo = nullptr;
}
