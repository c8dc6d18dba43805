/*
 * Computes, from width, height and depth, how a bitmap is held: which depths qualify, the
 * colour-table length and the padded row bytes.
 */
#include "imaging/dib_storage.h"

#include <cstdint>

bool IsStorableDepth(WORD bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel > 8;
}

int ColorTableEntries(WORD bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool StoredRowsSize(LONG width, LONG height, WORD bitsPerPixel, std::size_t* bytes) {
    if (width < 0 || height < 0)
        return false;
    const std::int64_t heldDepth = bitsPerPixel <= 8 ? 8 : 24;
    const std::int64_t rowBits = std::int64_t(width) * heldDepth + 31;
    if (rowBits > INT32_MAX)
        return false;
    // Rounds the row up to whole 32-bit words: width 10 at 8 bits gives 80 + 31 = 111 bits, cut to
    // 96, so 12 bytes per row.
    const std::int64_t rowBytes = (rowBits & ~std::int64_t(31)) / 8;
    const std::int64_t total = rowBytes * height;
    if (total > INT32_MAX)
        return false;
    *bytes = std::size_t(total);
    return true;
}
