"""Review pictures: the contact sheet of every sprite and a screen-like composition."""

from __future__ import annotations

import minifont
from sheetlib import BLACK, WHITE, Image, colour_cell, mask_cell

CHECKER_LIGHT = 0x9A9A9A
CHECKER_DARK = 0x7A7A7A
LABEL = 0xFFFFFF
BACKGROUND = 0x2B2B2B
HEADING = 0xFBF236


def _checker(w, h, size=6):
    img = Image(w, h)
    for y in range(h):
        for x in range(w):
            img.pixels[y * w + x] = CHECKER_LIGHT if ((x // size + y // size) & 1) else CHECKER_DARK
    return img


def _scaled(img: Image, scale: int) -> Image:
    out = Image(img.width * scale, img.height * scale)
    for y in range(out.height):
        src = (y // scale) * img.width
        out.pixels[y * out.width:(y + 1) * out.width] = [
            img.pixels[src + x // scale] for x in range(out.width)]
    return out


def _sprite_over(ground: Image, row, palette) -> Image:
    """The row's picture drawn the game's way (mask AND, colour OR) over ground."""
    out = Image(ground.width, ground.height)
    out.pixels = list(ground.pixels)
    if row.masked:
        out.blit(0, 0, mask_cell(row), op='and')
        out.blit(0, 0, colour_cell(row, palette), op='or')
    else:
        out.blit(0, 0, colour_cell(row, palette))
    return out


def _wrap(name: str, width: int, scale: int) -> list[str]:
    """The name split at '_' so that each line fits width (long words stay whole)."""
    lines, current = [], ''
    for word in name.split('_'):
        candidate = word if not current else current + '_' + word
        if current and minifont.text_width(candidate, scale) > width:
            lines.append(current + '_')
            current = word
        else:
            current = candidate
    lines.append(current)
    return lines


def contact_sheet(sheets, palette, scale=3, page_width=1400) -> Image:
    """Every row of every sheet at 3x over a checker, with its name below."""
    label_scale = 2
    line_h = (minifont.HEIGHT + 2) * label_scale
    pad = 12
    blocks = []  # (heading, [(image, lines)])
    for sheet in sheets:
        entries = []
        for row in sheet.rows:
            if row.w * scale > page_width - 2 * pad:
                factor = max(1, (page_width - 2 * pad) // row.w)
            else:
                factor = scale
            ground = _checker(row.w, row.h, size=2)
            pic = _scaled(_sprite_over(ground, row, palette), factor)
            cell_w = max(pic.width, 32 * scale)
            entries.append((pic, _wrap(row.name, cell_w, label_scale), cell_w))
        blocks.append((f'{sheet.info.name} sheet: {len(sheet.rows)} pictures', entries))

    # Lay out: shelves of entries, wrapping at page_width.
    placed, y = [], pad
    for heading, entries in blocks:
        placed.append(('text', pad, y, heading))
        y += line_h + 8
        x, shelf_h = pad, 0
        for pic, lines, cell_w in entries:
            h = pic.height + 4 + len(lines) * line_h
            if x + cell_w > page_width - pad and x > pad:
                x, y = pad, y + shelf_h + pad
                shelf_h = 0
            placed.append(('pic', x, y, pic))
            for i, line in enumerate(lines):
                placed.append(('label', x, y + pic.height + 4 + i * line_h, line))
            x += cell_w + pad
            shelf_h = max(shelf_h, h)
        y += shelf_h + 2 * pad
    out = Image(page_width, max(y, 64), BACKGROUND)
    for kind, x, y, what in placed:
        if kind == 'pic':
            out.blit(x, y, what)
        elif kind == 'text':
            minifont.draw_text(out, x, y, what, HEADING, label_scale)
        else:
            minifont.draw_text(out, x, y, what, LABEL, label_scale)
    return out


# ------------------------------------------------------------ composition

# A forest room: the tile codes of its ten rows.
ROOM = [
    [0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0],
    [0, 0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 0, 0, 0, 6, 6],
    [0, 0, 0, 0, 6, 6, 6, 6, 0, 0, 0, 0, 0, 6, 6, 6],
    [0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 5, 5],
    [0, 0, 0, 0, 0, 5, 12, 12, 12, 12, 0, 0, 0, 0, 5, 5],
    [1, 1, 2, 0, 0, 5, 5, 0, 0, 0, 0, 0, 192, 0, 5, 5],
    [1, 2, 1, 2, 0, 5, 5, 0, 0, 0, 7, 7, 192, 0, 5, 5],
    [8, 8, 8, 224, 7, 5, 5, 7, 0, 8, 8, 8, 8, 8, 8, 8],
    [10, 10, 10, 10, 8, 8, 8, 8, 197, 10, 10, 10, 10, 10, 10, 10],
    [10, 10, 10, 10, 10, 10, 11, 10, 198, 10, 11, 10, 10, 10, 10, 10],
]

# Sprites of the character sheet: (colour x, y, mask x, y, w, h, screen x, y).
SPRITES = [
    (256, 96, 672, 96, 32, 32, 240, 96),    # the strange creature, on the branch
    (0, 288, 416, 288, 32, 32, 380, 36),    # a bird of the four-cell rows
    (0, 256, 416, 256, 32, 32, 440, 120),   # a ghost of the four-cell rows
    (0, 128, 416, 128, 32, 32, 40, 128),    # a skull in the woods
    (0, 32, 416, 32, 32, 32, 288, 96),      # a key lying on the branch
    (0, 0, 416, 0, 32, 32, 196, 96),        # the hero, walking right
]


def _text(out: Image, x, y, text, colour, px, font):
    """Text in the game's way (no smoothing); the mini font when no font is at hand."""
    if font is None:
        minifont.draw_text(out, x, y + 2, text, colour, 2)
        return
    cover, w, h = font.render(text, px)
    for yy in range(h):
        for xx in range(w):
            if cover[yy][xx] and 0 <= x + xx < out.width and 0 <= y + yy < out.height:
                out.set(x + xx, y + yy, colour)


def composition(characters: Image, tiles: Image, font=None, fixed_font=None) -> Image:
    screen = Image(512, 384, BLACK)
    for r, line in enumerate(ROOM):
        for c, t in enumerate(line):
            screen.blit(32 * c, 32 * r, tiles, 32 * (t % 32), 32 * (t // 32), 32, 32)
    for cx, cy, mx, my, w, h, x, y in SPRITES:
        screen.blit(x, y, characters, mx, my, w, h, op='and')
        screen.blit(x, y, characters, cx, cy, w, h, op='or')

    # The status strip.
    screen.fill(0, 320, 512, 64, BLACK)
    screen.blit(16, 328, characters, 224, 32, 32, 32)              # Earth sword
    _text(screen, 8, 362, '大地の剣', 0x00FFFF, 13, font)
    for slot in range(3):
        screen.blit(112 + 32 * slot, 328, characters, 128, 32, 32, 32)   # keys
    screen.blit(288, 328, characters, 160, 32, 32, 32)             # the bell
    hp = 11
    screen.blit(397, 334, characters, 310, 482, 99, 17)
    screen.blit(399 + 6 * hp, 336, characters, 312, 466, 6 * (16 - hp), 15)
    _text(screen, 404, 360, 'ミモ君（６歳）', 0x00FF00, 16, font)

    # An open message panel with a page of text and the more marker.
    panel = tiles.crop(0, 256, 426, 123)
    lines = [('森の奥に、だれかいるみたい…', WHITE), ('いっしょに探してくれる？', WHITE),
             ('光の剣があれば、きっと平気。', 0x00FFFF)]
    for i, (text, colour) in enumerate(lines):
        _text(panel, 6, 6 + 20 * i, text, colour, 19, fixed_font or font)
    panel.blit(204, 107, tiles, 390, 247, 18, 9)
    screen.blit(43, 181, panel)
    return screen
