"""docs/bitmaps.png: every bitmap at 1:1 and 3x with its name and size, both
icon images, and the converter as the pictures assemble at 96 dpi."""

from PIL import Image, ImageDraw, ImageFont

from layout import pixel_rect

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
PAPER = (238, 238, 238)
INK = (40, 40, 40)
ZOOM = 3
GAP = 12
LABEL_HEIGHT = 16


def to_image(rows):
    image = Image.new("RGB", (len(rows[0]), len(rows)))
    image.putdata([p for row in rows for p in row])
    return image


def icon_image(rows, mask, palette):
    """The icon over a checkerboard, so that its transparent pixels show."""
    size = len(rows)
    image = Image.new("RGB", (size, size))
    for y in range(size):
        for x in range(size):
            checker = (204, 204, 204) if (x // 4 + y // 4) % 2 else (255, 255, 255)
            image.putpixel((x, y), checker if mask[y][x] else palette[rows[y][x]])
    return image


def assembled(background, bitmaps, state):
    """The background with the amount field and the buttons on it, each
    picture clipped to its control."""
    image = background.copy()
    draw = ImageDraw.Draw(image)
    x, y, w, h = pixel_rect("AMOUNT")
    draw.rectangle((x, y, x + w - 1, y + h - 1), fill=(255, 255, 255), outline=(128, 128, 128))
    for name in ("EP", "PE", "C", "VALOR", "CERRAR", "LINK"):
        x, y, w, h = pixel_rect(name)
        picture = bitmaps[name + state]
        image.paste(picture.crop((0, 0, min(w, picture.width), min(h, picture.height))), (x, y))
    return image


class Sheet:
    """Rows of labelled entries; each entry shows its image at 1:1 and,
    to its right, enlarged."""

    def __init__(self):
        self.font = ImageFont.truetype(FONT, 11)
        self.rows = []

    def add_row(self, *entries):
        self.rows.append(entries)  # (label, image) pairs

    def entry_size(self, label, image):
        width = max(image.width * (1 + ZOOM) + GAP, int(self.font.getlength(label))) + 2 * GAP
        return width, LABEL_HEIGHT + image.height * ZOOM + GAP

    def render(self):
        sizes = [[self.entry_size(*entry) for entry in row] for row in self.rows]
        width = GAP + max(sum(w for w, _ in row) for row in sizes)
        height = GAP + sum(max(h for _, h in row) for row in sizes)
        sheet = Image.new("RGB", (width, height), PAPER)
        draw = ImageDraw.Draw(sheet)
        y = GAP
        for row, row_sizes in zip(self.rows, sizes):
            x = GAP
            for (label, image), (entry_width, _) in zip(row, row_sizes):
                draw.text((x, y), label, font=self.font, fill=INK)
                sheet.paste(image, (x, y + LABEL_HEIGHT))
                big = image.resize((image.width * ZOOM, image.height * ZOOM), Image.NEAREST)
                sheet.paste(big, (x + image.width + GAP, y + LABEL_HEIGHT))
                x += entry_width
            y += max(h for _, h in row_sizes)
        return sheet


def contact_sheet(bitmaps, icons, icon_palette):
    """bitmaps: (file title, resource name, rows), the background first and
    then each button's up and pressed image; icons: (rows, mask) pairs."""
    sheet = Sheet()
    entries = []
    images = {}
    for _, name, rows in bitmaps:
        image = to_image(rows)
        images[name] = image
        entries.append((f"{name}   {image.width} x {image.height}", image))
    sheet.add_row(entries[0])
    for up, pressed in zip(entries[1::2], entries[2::2]):
        sheet.add_row(up, pressed)
    sheet.add_row(
        *(
            (f"icon 128   {len(rows)} x {len(rows)}, 16 colours", icon_image(rows, mask, icon_palette))
            for rows, mask in icons
        )
    )
    sheet.add_row(
        *(
            (f"assembled at 96 dpi, buttons {title}", assembled(images["155"], images, state))
            for state, title in (("1", "up"), ("2", "pressed"))
        )
    )
    return sheet.render()
