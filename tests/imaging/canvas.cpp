/*
 * Builds the pixel surfaces that the tests compare: a 32-bit top-down DIB section selected into
 * its own memory DC and filled with one colour, and a bitmap resource read back through GetDIBits
 * into the same layout. Canvas selects its bitmap in the constructor and puts the earlier one back
 * in the destructor before deleting the DC and the bitmap.
 */
#include "tests/imaging/canvas.h"

#include <stdexcept>

namespace {
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 of the memory is the top row and y *
    // width + x indexes it directly.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
} // namespace

Canvas::Canvas(int width, int height, DWORD background) : m_width(width), m_height(height) {
    BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap)
        throw std::runtime_error("no canvas bitmap");
    m_pixels = static_cast<DWORD*>(bits);
    for (int i = 0; i < width * height; ++i)
        m_pixels[i] = background;
    m_dc.m_hDC = CreateCompatibleDC(nullptr);
    // The earlier bitmap is kept so that the destructor can select it back before the DC and the
    // bitmap are deleted.
    m_previousBitmap = SelectObject(m_dc.m_hDC, m_bitmap);
}

Canvas::~Canvas() {
    SelectObject(m_dc.m_hDC, m_previousBitmap);
    DeleteDC(m_dc.m_hDC);
    DeleteObject(m_bitmap);
}

Picture ResourcePicture(LPCSTR name) {
    HBITMAP bitmap = HBITMAP(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        throw std::runtime_error("bitmap resource does not load");
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    Picture picture;
    picture.width = description.bmWidth;
    picture.height = description.bmHeight;
    // One DWORD per pixel, because the read-back uses the same 32-bit top-down layout.
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    BITMAPINFO info = TopDown32(picture.width, picture.height);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, picture.height, picture.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    // The top byte is cleared so that comparisons see 0x00RRGGBB only, as Canvas::At does.
    for (DWORD& pixel : picture.pixels)
        pixel &= 0xFFFFFF;
    return picture;
}
