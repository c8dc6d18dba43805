#!/usr/bin/python3
"""Writes the tray coin as PNG files for a Linux desktop's icon theme:

    icon_png.py THEME_DIR     writes THEME_DIR/{16x16,32x32,48x48}/apps/monetrix.png

Plain Python (zlib), like the rest of the pixel art: no Pillow needed."""

import struct
import sys
import zlib
from pathlib import Path

from icon import PALETTE, theme_images


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_rgba(rows, mask, palette):
    """A PNG of the icon image: palette indices, with the mask's 1s transparent."""
    size = len(rows)
    raw = bytearray()
    for row, mask_row in zip(rows, mask):
        raw.append(0)  # no filter
        for index, transparent in zip(row, mask_row):
            raw.extend(palette[index])
            raw.append(0 if transparent else 255)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (
        b"\x89PNG\r\n\x1a\n"
        + _chunk(b"IHDR", header)
        + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + _chunk(b"IEND", b"")
    )


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    theme = Path(argv[1])
    for rows, mask in theme_images():
        size = len(rows)
        folder = theme / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        png = folder / "monetrix.png"
        png.write_bytes(png_rgba(rows, mask, PALETTE))
        # Packed as they are: readable by all, whatever the umask.
        png.chmod(0o644)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
