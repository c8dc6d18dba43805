"""The one 256-colour table that every bitmap carries. Sharing it keeps the
buttons true to colour on a 256-colour display, where only the background's
palette is realised."""

# The twenty colours that Windows reserves, at the places it keeps them, so
# that a realised palette maps them onto themselves.
SYSTEM_LOW = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
    (128, 0, 128), (0, 128, 128), (192, 192, 192), (192, 220, 192), (166, 202, 240),
]
SYSTEM_HIGH = [
    (255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

SIZE = 256
UNUSED = (0, 0, 0)


def shared_palette(images):
    """System colours around every other colour the images use, padded
    to a full table."""
    system = SYSTEM_LOW + SYSTEM_HIGH
    used = sorted({p for rows in images for row in rows for p in row} - set(system))
    room = SIZE - len(system)
    if len(used) > room:
        raise ValueError(f"{len(used)} colours do not fit the {room} free palette entries")
    return SYSTEM_LOW + used + [UNUSED] * (room - len(used)) + SYSTEM_HIGH


def to_indices(rows, palette):
    index = {}
    for i, colour in enumerate(palette):
        index.setdefault(colour, i)
    return [[index[p] for p in row] for row in rows]
