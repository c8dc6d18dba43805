#!/usr/bin/python3
"""Draws Monetrix's bitmaps, icon and contact sheet.

    generate.py          write res/bitmaps/*.bmp, res/monetrix.ico, docs/bitmaps.png
    generate.py --check  exit 1 if the committed files differ from a fresh drawing
"""

import io
import re
import sys
from pathlib import Path

from background import draw_background
from buttons import BUTTONS, button_images
from fileformats import bmp_8bit, ico_4bit
from icon import PALETTE as ICON_PALETTE, icon_images
from palette import shared_palette, to_indices

ROOT = Path(__file__).resolve().parents[2]
PORTAL_HEADER = ROOT / "res" / "portal.h"


def portal_host():
    match = re.search(r'#define\s+MONETRIX_PORTAL_HOST\s+"([^"]+)"', PORTAL_HEADER.read_text())
    return match.group(1)


def bitmaps():
    """(file title, resource name, RGB rows) for the thirteen bitmaps."""
    out = [("background", "155", draw_background().rounded())]
    host = portal_host()
    for art in BUTTONS:
        for name, image in button_images(art, host):
            out.append((name.lower(), name, image.rounded()))
    return out


def outputs():
    """Every generated file, as {path: bytes}, plus the contact sheet image."""
    from contact_sheet import contact_sheet  # only this part needs Pillow

    drawn = bitmaps()
    palette = shared_palette([rows for _, _, rows in drawn])
    files = {
        ROOT / "res" / "bitmaps" / f"{title}.bmp": bmp_8bit(to_indices(rows, palette), palette)
        for title, _, rows in drawn
    }
    icons = icon_images()
    files[ROOT / "res" / "monetrix.ico"] = ico_4bit(icons, ICON_PALETTE)
    return files, contact_sheet(drawn, icons, ICON_PALETTE)


SHEET = ROOT / "docs" / "bitmaps.png"


def check(files, sheet):
    from PIL import Image

    stale = [path for path, data in files.items() if not path.exists() or path.read_bytes() != data]
    if not SHEET.exists() or Image.open(SHEET).convert("RGB").tobytes() != sheet.tobytes():
        stale.append(SHEET)
    for path in stale:
        print(f"differs: {path.relative_to(ROOT)}")
    return 1 if stale else 0


def write(files, sheet):
    for path, data in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    buffer = io.BytesIO()
    sheet.save(buffer, "PNG")
    SHEET.parent.mkdir(parents=True, exist_ok=True)
    SHEET.write_bytes(buffer.getvalue())
    return 0


def main(argv):
    files, sheet = outputs()
    return check(files, sheet) if argv[1:] == ["--check"] else write(files, sheet)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
