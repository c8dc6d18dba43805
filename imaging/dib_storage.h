#pragma once
// How a bitmap of a given size and depth is held in memory as a DIB: which
// depths can be held, how long its colour table is, and how many bytes its
// rows take. Plain arithmetic, kept apart so that its limits can be checked.

#include <windows.h>

#include <cstddef>

// 1, 4 and 8 bits per pixel are held with a colour table; anything above 8
// is held at 24 bits without one. Other depths (2, for instance) would need
// a colour table that the conversion does not make.
bool IsStorableDepth(WORD bitsPerPixel);

// Colour-table entries that the held image keeps: 2, 16 or 256, else 0.
int ColorTableEntries(WORD bitsPerPixel);

// Bytes of the held rows: height rows of width pixels at 8 bits per pixel
// (sources of 8 bits or fewer) or 24 (deeper sources), each row padded to
// 4 bytes. False, with *bytes untouched, for a negative width or height or
// when a step of the computation does not fit in a signed 32-bit size.
bool StoredRowsSize(LONG width, LONG height, WORD bitsPerPixel, std::size_t* bytes);
