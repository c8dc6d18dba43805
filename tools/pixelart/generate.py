#!/usr/bin/python3
"""Draws Monetrix's bitmaps, icon, the setup's side picture and the contact sheet.

    generate.py          write res/bitmaps/*.bmp, res/monetrix.ico, dist/windows/side.bmp,
                         docs/bitmaps.png
    generate.py --check  exit 1 if the committed files differ from a fresh drawing,
                         or if layout.py's control rectangles differ from res/Monetrix.rc

Only the contact sheet needs Pillow: without it --check compares everything else
and says that it skipped the sheet.
"""

import importlib.util
import io
import re
import sys
from pathlib import Path

from background import draw_background
from buttons import BUTTONS, button_images
from fileformats import bmp_8bit, ico_4bit
from icon import PALETTE as ICON_PALETTE, icon_images
from palette import shared_palette, to_indices
from rc_layout import differences as layout_differences
from side_picture import draw_side_picture

ROOT = Path(__file__).resolve().parents[2]
PORTAL_HEADER = ROOT / "res" / "portal.h"
SIDE_PICTURE = ROOT / "dist" / "windows" / "side.bmp"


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


def files():
    """Every generated file but the contact sheet, as {path: bytes}; and what
    the sheet is drawn from."""
    drawn = bitmaps()
    palette = shared_palette([rows for _, _, rows in drawn])
    out = {
        ROOT / "res" / "bitmaps" / f"{title}.bmp": bmp_8bit(to_indices(rows, palette), palette)
        for title, _, rows in drawn
    }
    icons = icon_images()
    out[ROOT / "res" / "monetrix.ico"] = ico_4bit(icons, ICON_PALETTE)
    # The setup's own picture, with a table of its own: the program's
    # bitmaps keep theirs.
    side = draw_side_picture()
    out[SIDE_PICTURE] = bmp_8bit(to_indices(side, shared_palette([side])), shared_palette([side]))
    return out, (drawn, icons, ICON_PALETTE)


def has_pillow():
    return importlib.util.find_spec("PIL") is not None


def contact_sheet(sources):
    from contact_sheet import contact_sheet as draw  # only this part needs Pillow

    return draw(*sources)


SHEET = ROOT / "docs" / "bitmaps.png"


def check():
    problems = [f"layout differs: {line}" for line in layout_differences()]
    drawn, sheet_sources = files()
    stale = [path for path, data in drawn.items() if not path.exists() or path.read_bytes() != data]
    if has_pillow():
        from PIL import Image

        sheet = contact_sheet(sheet_sources)
        if not SHEET.exists() or Image.open(SHEET).convert("RGB").tobytes() != sheet.tobytes():
            stale.append(SHEET)
    else:
        print(f"skipped: {SHEET.relative_to(ROOT)} (its check needs Pillow, python3-pil)")
    problems += [f"differs: {path.relative_to(ROOT)}" for path in stale]
    for line in problems:
        print(line)
    return 1 if problems else 0


def write():
    drawn, sheet_sources = files()
    sheet = contact_sheet(sheet_sources)
    for path, data in drawn.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    buffer = io.BytesIO()
    sheet.save(buffer, "PNG")
    SHEET.parent.mkdir(parents=True, exist_ok=True)
    SHEET.write_bytes(buffer.getvalue())
    return 0


def main(argv):
    return check() if argv[1:] == ["--check"] else write()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
