"""Icon 128: a gold euro coin in front of a holed silver coin, the kind the
peseta had, at 32 x 32; the gold coin alone at 16 x 16. Sixteen colours."""

import math

PALETTE = [
    (0, 0, 0),  # under the transparent pixels
    (64, 34, 0),  # gold outline
    (128, 80, 0),  # gold in shadow; the struck sign
    (184, 128, 8),  # gold rim
    (226, 170, 24),  # gold face
    (246, 206, 64),  # gold face, lit
    (255, 238, 150),  # gold highlight; the sign's lit wall
    (255, 255, 224),  # gold glint
    (44, 48, 60),  # silver outline
    (98, 104, 120),  # silver in shadow
    (150, 156, 170),  # silver rim
    (196, 200, 212),  # silver face, lit
    (234, 236, 244),  # silver highlight
    (124, 130, 146),  # lit far wall of the hole
    (172, 176, 190),  # silver face
    (255, 255, 255),  # silver glint
]

GOLD = {"outline": 1, "shadow": 2, "rim": 3, "face": 4, "lit": 5, "highlight": 6, "glint": 7}
SILVER = {"outline": 8, "shadow": 9, "rim": 10, "lit": 11, "highlight": 12, "face": 14, "glint": 15}
HOLE_WALL = 13


class Coin:
    def __init__(self, cx, cy, radius, metal, hole=0.0):
        self.cx, self.cy, self.radius, self.metal, self.hole = cx, cy, radius, metal, hole

    def distance(self, x, y):
        return math.hypot(x - self.cx, y - self.cy)

    def covers(self, x, y):
        return self.hole <= self.distance(x, y) <= self.radius

    def along_light(self, x, y):
        """-1 towards the light at the top left, +1 away from it."""
        return ((x - self.cx) + (y - self.cy)) / (self.radius * math.sqrt(2))


def coin_pixel(coin, x, y, rim_width):
    """Palette index at the pixel centre (x, y)."""
    metal = coin.metal
    d = coin.distance(x, y)
    along = coin.along_light(x, y)
    if coin.hole and d < coin.hole + 1:
        return HOLE_WALL if along > 0 else metal["outline"]
    if d > coin.radius - 1:
        return metal["outline"]
    if d > coin.radius - 1 - rim_width:
        return metal["lit"] if along < -0.35 else metal["rim"] if along < 0.45 else metal["shadow"]
    if along < -0.55:
        return metal["highlight"]
    if along < -0.1:
        return metal["lit"]
    return metal["face"]


# The sign, drawn by hand for each size: struck into the face, so its lower
# right wall catches the light.
EURO_32 = """
....########
..###.....##
.###........
###.........
##########..
###.........
##########..
###.........
.###........
..###.....##
....########
"""
EURO_48 = """
.......##########
.....####......##
....###..........
...###...........
..###............
###############..
###############..
..###............
..###............
###############..
###############..
..###............
...###...........
....###..........
.....####......##
.......##########
"""
EURO_16 = """
..#####
.##...#
#####..
.##....
#####..
.##...#
..#####
"""


def art_pixels(art, left, top):
    rows = art.split()
    return [(left + x, top + y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "#"]


def draw_icon(size, coins, sign, glints):
    """(rows, mask): palette indices, and 1 in the mask where transparent.
    coins: (coin, rim width) pairs, the front coin first."""
    rows = [[0] * size for _ in range(size)]
    mask = [[1] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            for coin, rim in coins:
                if coin.covers(x + 0.5, y + 0.5):
                    rows[y][x] = coin_pixel(coin, x + 0.5, y + 0.5, rim)
                    mask[y][x] = 0
                    break
    for x, y in sign:
        rows[y + 1][x + 1] = GOLD["highlight"]
    for x, y in sign:
        rows[y][x] = GOLD["shadow"]
    for metal, (x, y) in glints:
        rows[y][x] = metal["glint"]
    return rows, mask


def icon_images():
    """The 32 x 32 and the 16 x 16 image, each as (rows, mask)."""
    gold = Coin(20.0, 20.0, 11.7, GOLD)
    silver = Coin(10.5, 10.5, 9.7, SILVER, hole=2.6)
    big = draw_icon(
        32,
        [(gold, 2), (silver, 1.5)],
        art_pixels(EURO_32, 14, 14),
        [(GOLD, (13, 13)), (GOLD, (12, 14)), (GOLD, (14, 12)), (SILVER, (5, 6)), (SILVER, (6, 5))],
    )
    small = draw_icon(
        16,
        [(Coin(8.0, 8.0, 7.7, GOLD), 1)],
        art_pixels(EURO_16, 4, 4),
        [(GOLD, (3, 4)), (GOLD, (4, 3))],
    )
    return [big, small]


def theme_images():
    """For a Linux desktop's icon theme: the 48 x 48 image, drawn like the
    32 x 32 one at one and a half times its size, then the icon's two."""
    gold = Coin(30.0, 30.0, 17.5, GOLD)
    silver = Coin(15.75, 15.75, 14.5, SILVER, hole=3.9)
    large = draw_icon(
        48,
        [(gold, 3), (silver, 2)],
        art_pixels(EURO_48, 21, 22),
        [(GOLD, (19, 19)), (GOLD, (18, 20)), (GOLD, (20, 18)), (GOLD, (17, 21)), (GOLD, (21, 17)),
         (SILVER, (8, 9)), (SILVER, (9, 8))],
    )
    return [large] + icon_images()
