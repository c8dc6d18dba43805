"""The six button pictures, each an up image and a pressed image."""

from canvas import Canvas, in_rounded_rect, mix, shade
from layout import pixel_rect
from look import CRIMSON, FIELD, ORANGE, YELLOW
from pixelfont import BOLD, LIGHT

RADIUS = 4


class ButtonArt:
    """One pair. The button draws the bitmap at its top-left corner and
    clips what reaches beyond the control."""

    def __init__(self, name, size, text, colours, font):
        self.name = name
        self.size = size
        self.text = text
        self.colours = colours
        self.font = font

    def visible_size(self):
        _, _, width, height = pixel_rect(self.name)
        return min(width, self.size[0]), min(height, self.size[1])


# The link's text is the portal's host name, which the caller supplies.
BUTTONS = [
    ButtonArt("EP", (128, 19), "De €uros a Pesetas", YELLOW, BOLD),
    ButtonArt("PE", (128, 19), "De Pesetas a €uros", YELLOW, BOLD),
    ButtonArt("C", (29, 19), "C", ORANGE, BOLD),
    ButtonArt("CERRAR", (48, 19), "Cerrar", ORANGE, BOLD),
    ButtonArt("VALOR", (46, 19), "Valor", ORANGE, BOLD),
    ButtonArt("LINK", (127, 21), None, CRIMSON, LIGHT),
]


def draw_label(art, text):
    """The up image: a rounded label that leaves the last visible column
    and the last row free, so that the pressed image still shows it whole."""
    visible_width, visible_height = art.visible_size()
    right, bottom = visible_width - 1, visible_height - 1
    colours = art.colours
    image = Canvas(*art.size, FIELD)

    def body(_, y):
        return mix(colours.top, colours.bottom, (y - 1) / (bottom - 3))

    image.fill_shape(in_rounded_rect(0, 0, right, bottom, RADIUS), lambda x, y: colours.edge)
    image.fill_shape(in_rounded_rect(1, 1, right - 1, bottom - 1, RADIUS - 1), body)
    for x in range(RADIUS, right - RADIUS):
        image.put(x, 1, shade(body(x, 1), 0.55))
        image.put(x, bottom - 2, shade(body(x, bottom - 2), -0.12))

    font = art.font
    left = (right - font.width(text) + 1) // 2
    top = (bottom - (font.baseline + 1) + 1) // 2
    for x, y in font.ink(text):
        image.put(left + x, top + y, colours.text)
    return image


def button_images(art, host_name):
    """(name, canvas) for the up and the pressed image."""
    up = draw_label(art, art.text or host_name)
    return [(art.name + "1", up), (art.name + "2", up.shifted(1, 1, FIELD))]
