"""Two hand-drawn pixel fonts: a bold one for the yellow and orange labels
and a light one for the host name, which is too long for the bold one.

Every glyph is drawn on the full height of its font ('#' ink, '.' paper);
the baseline is the row given by the font's BASELINE."""


def _glyphs(table):
    return {ch: [row for row in art.split()] for ch, art in table.items()}


class PixelFont:
    def __init__(self, glyphs, baseline, space_width, spacing=1):
        self.glyphs = glyphs
        self.baseline = baseline
        self.space_width = space_width
        self.spacing = spacing
        self.height = len(next(iter(glyphs.values())))

    def glyph_width(self, ch):
        return self.space_width if ch == " " else len(self.glyphs[ch][0])

    def width(self, text):
        return sum(self.glyph_width(ch) for ch in text) + self.spacing * (len(text) - 1)

    def ink(self, text):
        """Yields the (x, y) of every ink pixel, with (0, 0) the top-left
        of the first glyph's box."""
        x = 0
        for ch in text:
            if ch != " ":
                for y, row in enumerate(self.glyphs[ch]):
                    for dx, cell in enumerate(row):
                        if cell == "#":
                            yield x + dx, y
            x += self.glyph_width(ch) + self.spacing


BOLD = PixelFont(
    _glyphs(
        {
            "C": """..##### .##...# ##..... ##..... ##..... ##..... ##..... .##...#
                    ..##### ....... .......""",
            "D": """######.. ##...##. ##....## ##....## ##....## ##....## ##....##
                    ##...##. ######.. ........ ........""",
            "P": """######. ##...## ##...## ##...## ######. ##..... ##..... ##.....
                    ##..... ....... .......""",
            "V": """##....## ##....## ##....## .##..##. .##..##. .##..##. ..####..
                    ..####.. ...##... ........ ........""",
            "€": """...#####. ..##....# .##...... #######.. .##...... #######..
                    .##...... ..##....# ...#####. ......... .........""",
            "a": """...... ...... .####. ....## .##### ##..## ##..## ##..## .#####
                    ...... ......""",
            "e": """...... ...... .####. ##..## ##..## ###### ##.... ##...# .####.
                    ...... ......""",
            "l": "## ## ## ## ## ## ## ## ## .. ..",
            "o": """...... ...... .####. ##..## ##..## ##..## ##..## ##..## .####.
                    ...... ......""",
            "r": ".... .... ##.# #### ##.. ##.. ##.. ##.. ##.. .... ....",
            "s": """...... ...... .##### ##.... ##.... .####. ....## ....## #####.
                    ...... ......""",
            "t": ".... .##. #### .##. .##. .##. .##. .##. ..## .... ....",
            "u": """...... ...... ##..## ##..## ##..## ##..## ##..## ##..## .#####
                    ...... ......""",
        }
    ),
    baseline=8,
    space_width=3,
)

LIGHT = PixelFont(
    _glyphs(
        {
            ".": ". . . . . . . . # . .",
            "a": "..... ..... ..... .###. ....# .#### #...# #...# .#### ..... .....",
            "e": "..... ..... ..... .###. #...# ##### #.... #...# .###. ..... .....",
            "l": "# # # # # # # # # . .",
            "m": """....... ....... ....... ###.##. #..#..# #..#..# #..#..# #..#..#
                    #..#..# ....... .......""",
            "n": ".... .... .... ###. #..# #..# #..# #..# #..# .... ....",
            "o": "..... ..... ..... .###. #...# #...# #...# #...# .###. ..... .....",
            "p": "..... ..... ..... ####. #...# #...# #...# #...# ####. #.... #....",
            "r": ".... .... .... #.## ##.. #... #... #... #... .... ....",
            "t": "... .#. .#. ### .#. .#. .#. .#. ..# ... ...",
            "v": "..... ..... ..... #...# #...# .#.#. .#.#. ..#.. ..#.. ..... .....",
            "w": """....... ....... ....... #.....# #..#..# #..#..# #..#..# #..#..#
                    .##.##. ....... .......""",
            "x": "..... ..... ..... #...# .#.#. ..#.. ..#.. .#.#. #...# ..... .....",
        }
    ),
    baseline=8,
    space_width=2,
)
