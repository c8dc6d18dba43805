"""Where the converter's controls fall at the usual metrics: "MS Sans Serif"
8 at 96 dpi, whose dialog base units are 6 x 13 pixels."""

BASE_UNITS = (6, 13)

DIALOG_SIZE = (93, 81)  # client area in dialog units
CONTROLS = {  # x, y, width, height in dialog units
    "AMOUNT": (4, 6, 85, 12),
    "EP": (4, 22, 85, 13),
    "PE": (4, 36, 85, 13),
    "C": (4, 52, 19, 13),
    "VALOR": (26, 52, 30, 13),
    "CERRAR": (58, 52, 31, 13),
    "LINK": (4, 67, 85, 13),
}


def _mul_div(a, b, c):
    """Windows' MulDiv: a * b / c rounded half away from zero."""
    return (2 * a * b + c) // (2 * c)


def _horizontal(units):
    return _mul_div(units, BASE_UNITS[0], 4)


def _vertical(units):
    return _mul_div(units, BASE_UNITS[1], 8)


def pixel_rect(name):
    """(x, y, width, height) in pixels, as the dialog manager places the control."""
    x, y, cx, cy = CONTROLS[name]
    return _horizontal(x), _vertical(y), _horizontal(cx), _vertical(cy)


def dialog_pixel_size():
    return _horizontal(DIALOG_SIZE[0]), _vertical(DIALOG_SIZE[1])
