#pragma once
// Pixels to paint on and to read back: a 32-bit memory bitmap selected into
// its own memory context, and the pixels of a bitmap resource as GDI gives
// them, both as 0x00RRGGBB with the top row first.

#include "platform/gdi.h"

#include <vector>

class Canvas {
public:
    // Every pixel starts as background.
    Canvas(int width, int height, DWORD background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC* dc() { return &m_dc; }
    DWORD At(int x, int y) const { return m_pixels[y * m_width + x] & 0xFFFFFF; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width, m_height;
    CDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previousBitmap;
    DWORD* m_pixels = nullptr;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;

    DWORD At(int x, int y) const { return pixels[y * width + x]; }
};

// Bitmap resource name of the executable as GDI converts it to 32 bits.
Picture ResourcePicture(LPCSTR name);
