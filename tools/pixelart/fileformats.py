"""Byte layouts of the two Windows image files the program carries: 8-bit
BMP with a full colour table, and ICO with 4-bit images."""

import struct

BI_RGB = 0


def _row_stride(width, bits):
    return (width * bits + 31) // 32 * 4


def _pack_indices(row, bits):
    """Packs palette indices into bytes, most significant pixel first."""
    per_byte = 8 // bits
    out = bytearray()
    for i in range(0, len(row), per_byte):
        byte = 0
        for j, index in enumerate(row[i : i + per_byte]):
            byte |= index << (8 - bits * (j + 1))
        out.append(byte)
    return bytes(out)


def _rows_bottom_up(rows, bits):
    stride = _row_stride(len(rows[0]), bits)
    return b"".join(_pack_indices(row, bits).ljust(stride, b"\0") for row in reversed(rows))


def _info_header(width, height, bits, colours, image_size):
    return struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, bits, BI_RGB, image_size, 0, 0, colours, 0
    )


def _colour_table(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def bmp_8bit(rows, palette):
    """A BMP file: bottom-up, uncompressed, 256-entry colour table."""
    assert len(palette) == 256
    height, width = len(rows), len(rows[0])
    pixels = _rows_bottom_up(rows, 8)
    info = _info_header(width, height, 8, 256, len(pixels)) + _colour_table(palette)
    offset = 14 + len(info)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + info + pixels


def ico_4bit(images, palette):
    """An ICO file of square 4-bit images; images are (rows, mask) pairs
    where mask rows hold 1 for transparent pixels."""
    assert len(palette) == 16
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for rows, mask in images:
        size = len(rows)
        xor = _rows_bottom_up(rows, 4)
        andmask = _rows_bottom_up(mask, 1)
        blob = (
            _info_header(size, size * 2, 4, 16, len(xor) + len(andmask))
            + _colour_table(palette)
            + xor
            + andmask
        )
        entries.append(struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)
