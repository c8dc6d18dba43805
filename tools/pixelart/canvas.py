"""An RGB canvas with anti-aliased shapes, kept in plain Python so that the
output does not depend on the version of any imaging library."""

SUPERSAMPLE = 4
COVERAGE_LEVELS = 4  # edges use few colours, so the palette has room


def mix(a, b, t):
    """Colour a moved by the fraction t towards colour b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(colour, amount):
    """Lighter for a positive amount, darker for a negative one (-1..1)."""
    target = (255, 255, 255) if amount > 0 else (0, 0, 0)
    return mix(colour, target, abs(amount))


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[tuple(colour)] * width for _ in range(height)]

    def put(self, x, y, colour, coverage=1.0):
        if 0 <= x < self.width and 0 <= y < self.height and coverage > 0:
            self.pixels[y][x] = mix(self.pixels[y][x], colour, min(coverage, 1.0))

    def fill_shape(self, inside, colour_at):
        """Paints every pixel that the predicate inside(x, y) covers,
        blended by how much of it is covered."""
        step = 1.0 / SUPERSAMPLE
        offsets = [(i + 0.5) * step for i in range(SUPERSAMPLE)]
        for y in range(self.height):
            for x in range(self.width):
                hits = sum(inside(x + dx, y + dy) for dy in offsets for dx in offsets)
                coverage = round(hits / SUPERSAMPLE**2 * COVERAGE_LEVELS) / COVERAGE_LEVELS
                self.put(x, y, colour_at(x, y), coverage)

    def shifted(self, dx, dy, background):
        """A copy moved by (dx, dy); what the move uncovers gets background."""
        moved = Canvas(self.width, self.height, background)
        for y in range(max(dy, 0), self.height):
            for x in range(max(dx, 0), self.width):
                moved.pixels[y][x] = self.pixels[y - dy][x - dx]
        return moved

    def rounded(self):
        """The pixels as integer RGB rows."""
        return [[tuple(int(round(c)) for c in p) for p in row] for row in self.pixels]


def in_rounded_rect(left, top, right, bottom, radius):
    """Predicate for a rectangle [left, right) x [top, bottom) with round corners."""

    def inside(x, y):
        if not (left <= x < right and top <= y < bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius**2

    return inside
