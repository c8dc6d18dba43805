"""The setup's side picture, 164 x 314, beside the text of its first and
last pages and of its uninstaller's: the converter's blue field with its
yellow band, and the tray coin drawn four times as large."""

from background import CELL, band_rows, draw_background
from icon import PALETTE as ICON_PALETTE, icon_images

SIZE = (164, 314)
COIN_SCALE = 4
COIN_TOP = 44
BAND_TOP = 214


def draw_side_picture():
    """RGB rows."""
    width, height = SIZE
    field = draw_background().rounded()
    tile_width = len(field[0])
    band_top, band_bottom = band_rows()
    # Staggered rows of signs repeat every two cells; these are below the band.
    period = 2 * CELL[1]
    plain = field[band_bottom + 1 :][:period]
    rows = [[plain[y % period][x % tile_width] for x in range(width)] for y in range(height)]
    for y in range(band_top, band_bottom + 1):  # the band and the shadow under it
        rows[BAND_TOP + y - band_top] = [field[y][x % tile_width] for x in range(width)]

    coin, mask = icon_images()[0]
    left = (width - len(coin) * COIN_SCALE) // 2
    for y in range(len(coin) * COIN_SCALE):
        for x in range(len(coin) * COIN_SCALE):
            if not mask[y // COIN_SCALE][x // COIN_SCALE]:
                colour = ICON_PALETTE[coin[y // COIN_SCALE][x // COIN_SCALE]]
                rows[COIN_TOP + y][left + x] = colour
    return rows
