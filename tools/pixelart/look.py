"""Colours shared by the background and the buttons."""

FIELD = (20, 60, 150)  # the blue behind everything; button corners use it too
TEXT = (10, 26, 100)  # dark blue lettering on yellow and orange
WHITE = (255, 255, 255)


class LabelColours:
    def __init__(self, top, bottom, edge, text):
        self.top = top
        self.bottom = bottom
        self.edge = edge
        self.text = text


YELLOW = LabelColours(top=(255, 240, 110), bottom=(246, 192, 0), edge=(150, 98, 0), text=TEXT)
ORANGE = LabelColours(top=(255, 190, 80), bottom=(236, 112, 0), edge=(136, 56, 0), text=TEXT)
CRIMSON = LabelColours(top=(214, 44, 76), bottom=(150, 12, 42), edge=(84, 0, 20), text=WHITE)

BAND_TOP = (255, 238, 70)
BAND_BOTTOM = (252, 204, 0)
BAND_EDGE = (186, 126, 0)
