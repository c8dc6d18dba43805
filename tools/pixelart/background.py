"""Bitmap 155: a blue field of faint embossed euro signs under a yellow band
that frames the amount field. The dialog tiles it, so the pattern repeats
seamlessly across its width."""

import math

from canvas import SUPERSAMPLE, Canvas, mix, shade
from layout import dialog_pixel_size, pixel_rect
from look import BAND_BOTTOM, BAND_EDGE, BAND_TOP, FIELD

SIZE = dialog_pixel_size()
CELL = (28, 22)  # euro grid; staggered rows, so 140 x 132 holds whole cells
EMBOSS_LIGHT = 0.16
EMBOSS_SHADOW = 0.22


def in_euro_sign(cx, cy):
    """Predicate for a euro sign about 11 pixels tall centred on (cx, cy)."""
    outer, inner = 5.6, 3.7

    def inside(x, y):
        dx, dy = x - cx, y - cy
        r = math.hypot(dx, dy)
        opening = dx > 0 and abs(dy) < dx * 0.9
        if inner <= r <= outer and not opening:
            return True
        in_bar = abs(dy + 1.3) <= 0.65 or abs(dy - 1.3) <= 0.65
        return in_bar and cx - 7.2 <= x <= cx + 1.5

    return inside


def euro_centres():
    """Centres of every sign that touches the tile, including those that wrap."""
    cell_w, cell_h = CELL
    width, height = SIZE
    for row in range(-1, height // cell_h + 2):
        offset = (row % 2) * cell_w // 2
        for col in range(-1, width // cell_w + 2):
            yield col * cell_w + offset + cell_w / 2, row * cell_h + cell_h / 2


def coverage_map():
    """Fraction of each pixel covered by signs, wrapping at the left and right."""
    width, height = SIZE
    cover = [[0.0] * width for _ in range(height)]
    step = 1.0 / SUPERSAMPLE
    offsets = [(i + 0.5) * step for i in range(SUPERSAMPLE)]
    for cx, cy in euro_centres():
        inside = in_euro_sign(cx, cy)
        for y in range(int(cy) - 7, int(cy) + 8):
            for x in range(int(cx) - 8, int(cx) + 8):
                if 0 <= y < height:
                    hits = sum(inside(x + dx, y + dy) for dy in offsets for dx in offsets)
                    cover[y][x % width] = max(cover[y][x % width], hits / SUPERSAMPLE**2)
    return cover


def band_rows():
    """[top, bottom) of the band: a frame of a few rows around the amount field."""
    _, top, _, height = pixel_rect("AMOUNT")
    return top - 6, top + height + 4


def draw_background():
    width, height = SIZE
    image = Canvas(width, height, FIELD)
    cover = coverage_map()
    for y in range(1, height):
        for x in range(width):
            # Light from the top left: lit where a sign starts, shadow where it
            # ends. At x = 0 the neighbour is the last column, as when tiled.
            relief = cover[y][x] - cover[y - 1][x - 1]
            relief = round(relief * 4) / 4
            amount = relief * (EMBOSS_LIGHT if relief > 0 else EMBOSS_SHADOW)
            image.put(x, y, shade(FIELD, amount))

    top, bottom = band_rows()
    for y in range(top, bottom):
        if y in (top, bottom - 1):
            colour = BAND_EDGE
        else:
            colour = mix(BAND_TOP, BAND_BOTTOM, (y - top - 1) / (bottom - top - 3))
            if y == top + 1:
                colour = shade(colour, 0.6)
        for x in range(width):
            image.put(x, y, colour)
    for x in range(width):
        image.put(x, bottom, shade(FIELD, -0.35))
    return image
