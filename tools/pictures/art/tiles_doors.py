"""Row 7 of the tile sheet (codes 224..255): the locked doors, the doorway, and a
lantern, a cobweb, a bookshelf, a pillar, bricks and rooty earth."""

from __future__ import annotations

import math

from canvas import noise, smooth_noise
from materials import bricks, dark_bricks, deep_cave
from shapes import glow
from tile_section import TileSection

TILES = TileSection(row=7, area='locked doors, the doorway and more')


DOOR_COLOURS = {
    224: ('blue', 'i', 'h', 'f'),
    225: ('orange', '8', '5', 'r'),
    226: ('magenta', 't', 'q', '2'),
    227: ('green', '9', 'a', 'c'),
    228: ('cyan', 'k', 'j', 'g'),
}


def door(c, light, mid, dark):
    # stone frame
    c.rect(0, 0, 32, 32, 'o')
    c.frame(0, 0, 32, 32, 'p')
    c.hline(1, 30, 1, 'n')
    c.vline(1, 1, 30, 'n')
    # the door leaf: painted planks with iron bands
    for y in range(3, 32):
        for x in range(4, 28):
            k = mid
            if (x - 4) % 6 == 0:
                k = light
            elif (x - 4) % 6 == 5:
                k = dark
            c.set(x, y, k)
    c.vline(4, 3, 31, light)
    c.vline(27, 3, 31, dark)
    c.hline(4, 27, 3, light)
    for y in (7, 24):
        c.rect(4, y, 24, 3, 'p')
        c.hline(4, 27, y, 'm')
        c.hline(4, 27, y + 2, 'e')
        for x in (6, 25):
            c.set(x, y + 1, 'l')
    # gold keyhole plate
    c.rect(12, 12, 8, 10, '8')
    c.frame(12, 12, 8, 10, 'v')
    c.hline(13, 18, 13, 'l')
    c.disc(15.5, 15.5, 1.6, '0')
    c.rect(15, 16, 2, 4, '0')


for _code, (_name, _l, _m, _d) in DOOR_COLOURS.items():
    def _draw(c, l=_l, m=_m, d=_d):
        door(c, l, m, d)
    TILES.tile(_code, f'door_{_name}',
             f'locked door, {_name}: opens with a key (locked door)')(_draw)


@TILES.tile(229, 'doorway', 'doorway: a black opening in a stone arch (doorway)')
def _(c):
    bricks(c, 8, 8, 'o', 'n', 'p', 'e', seed=229)
    c.rect(5, 12, 22, 20, '0')         # the opening
    c.disc(15.5, 12.5, 11, '0')
    # arch stones round it
    for y in range(32):
        for x in range(32):
            d = ((x - 15.5) ** 2 + (y - 12.5) ** 2) ** 0.5
            if c.get(x, y) != '0' and ((y <= 12 and d < 13) or (y > 12 and 3 <= x <= 28)):
                c.set(x, y, 'm' if (y <= 12 and d < 12) or x in (4, 27) else 'n')
    c.hline(3, 28, 31, 'p')


@TILES.tile(230, 'lantern', 'a lantern on dark bricks (background)')
def _(c):
    dark_bricks(c)
    glow(c, 16, 16, 110, 0.3, 'q')
    c.rect(15, 2, 2, 6, 'p')
    c.polygon([(10, 11), (22, 11), (19, 7), (13, 7)], 'p')
    c.rect(11, 11, 10, 11, '8')
    c.rect(12, 12, 8, 9, 'l')
    c.ellipse(16, 17, 2, 3, '5')
    c.vline(11, 11, 21, 'p')
    c.vline(20, 11, 21, 'p')
    c.vline(16, 11, 21, 'p')
    c.rect(10, 22, 12, 2, 'p')


@TILES.tile(231, 'cobweb', 'a cobweb in a cave corner (background)')
def _(c):
    deep_cave(c)
    for i in range(6):
        c.line(0, 0, [31, 30, 24, 16, 8, 2][i], [2, 8, 16, 24, 30, 31][i], 'n')
    for r in (6, 12, 19, 26):
        prev = None
        for a in range(0, 91, 18):
            x = round(r * math.cos(math.radians(a)) * 1.05)
            y = round(r * math.sin(math.radians(a)) * 1.05)
            if prev:
                c.line(prev[0], prev[1], x, y, 'm')
            prev = (x, y)
    c.set(20, 21, '0')
    c.set(21, 21, '0')
    c.set(20, 22, 'r')


@TILES.tile(232, 'bookshelf', 'a tall bookshelf (solid)')
def _(c):
    c.rect(0, 0, 32, 32, '3')
    c.frame(0, 0, 32, 32, '2')
    for y0 in (2, 17):
        c.rect(2, y0, 28, 13, '2')
        x = 3
        i = 0
        colours = ('r', 'h', 'a', '5', 'q', 'g', 's', 'u')
        while x < 29:
            w = 2 + int(noise(i, y0, 232) * 3)
            h = 9 + int(noise(i, y0 + 1, 232) * 4)
            k = colours[(i + y0) % len(colours)]
            c.rect(x, y0 + 13 - h, min(w, 29 - x), h, k)
            c.vline(x, y0 + 13 - h, y0 + 12, 'l' if k in ('h', 'g') else '6')
            c.set(x + 1, y0 + 15 - h, '8')
            x += w + (1 if noise(i, 9, 232) < 0.3 else 0)
            i += 1
        c.rect(1, y0 + 13, 30, 2, '4')
        c.hline(1, 30, y0 + 13, '6')


@TILES.tile(233, 'stone_pillar', 'a carved stone pillar (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'n')
    for x in range(32):
        t = x / 31
        k = 'm' if t < 0.2 else ('l' if t < 0.3 else ('m' if t < 0.6 else ('n' if t < 0.85 else 'o')))
        c.vline(x, 0, 31, k)
    for x in (6, 13, 20, 26):
        c.vline(x, 5, 26, 'o' if x > 10 else 'n')
    c.rect(0, 0, 32, 5, 'n')
    c.hline(0, 31, 0, 'l')
    c.hline(0, 31, 4, 'o')
    c.rect(0, 27, 32, 5, 'n')
    c.hline(0, 31, 27, 'm')
    c.hline(0, 31, 31, 'p')


@TILES.tile(234, 'grey_bricks', 'small grey bricks (solid)')
def _(c):
    bricks(c, 8, 8, 'n', 'm', 'o', 'p', seed=234, speckle='o')


@TILES.tile(235, 'root_earth', 'dark earth with roots (solid)')
def _(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, 235, 8)
            c.set(x, y, '3' if n > 0.45 else '2')
    for x0, y0, x1, y1 in ((0, 6, 31, 12), (6, 31, 14, 0), (20, 31, 28, 14), (0, 24, 12, 20)):
        c.line(x0, y0, x1, y1, '4')
        c.line(x0, y0 + 1, x1, y1 + 1, 'v')
    c.hline(0, 31, 0, '4')
