#pragma once
// Source bitmaps made at test time, for converting with CreateFromBitmap.

#include "platform/gdi.h"

#include <vector>

// A bottom-up DIB section of the given depth, owned by bitmap. Depths of 8
// or fewer take colours as their colour table (0x00RRGGBB each); every byte
// of the rows is fill.
void MakeDibSection(CBitmap& bitmap, int width, int height, int depth,
                    const std::vector<DWORD>& colors = {}, BYTE fill = 0);
