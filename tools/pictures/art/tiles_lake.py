"""Row 4 of the tile sheet (codes 128..159): the lake world: mountains, reeds, the
waterfall, the hollow tree, under the lake, the beach and the bell frame."""

from __future__ import annotations

import math

from canvas import dither, noise, smooth_noise
from materials import SKY, block, grass_blades, sea, shrine_boards, sky
from shapes import bubble
from tile_section import TileSection

TILES = TileSection(row=4, area='the lake world')


@TILES.tile(128, 'mountains', 'sky with far blue mountains (background)')
def _(c):
    sky(c)
    for x in range(32):
        h1 = 14 + int(6 * abs(((x + 4) % 32) / 16 - 1))
        h2 = 20 + int(5 * abs(((x + 20) % 16) / 8 - 1))
        c.vline(x, 32 - h1 + 4, 31, 'h')
        c.vline(x, 32 - h2 + 12, 31, 'g')
        top = 32 - h1 + 4
        if h1 > 18:
            c.set(x, top, 'k')
            c.set(x, top + 1, 'k' if h1 > 19 else 'h')


@TILES.tile(129, 'reeds', 'reeds and cattails on sky (background)')
def _(c):
    sky(c)
    for x0, top, lean in ((3, 8, 1), (9, 4, -1), (15, 12, 1), (21, 6, 0), (27, 10, -1)):
        for y in range(top, 32):
            x = x0 + (lean * (31 - y)) // 14
            c.set(x, y, 'c' if x0 % 2 else 'a')
        c.rect(x0 + (lean * (31 - top)) // 14 - 1, top + 2, 3, 6, '3')
        c.vline(x0 + (lean * (31 - top)) // 14 - 1, top + 2, top + 7, '4')
    for x0 in (1, 6, 12, 18, 24, 30):
        for y in range(20, 32):
            c.set(x0 + (31 - y) // 5, y, '9')


@TILES.tile(130, 'waterfall', 'waterfall pouring down (background)')
def _(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x * 4, y * 0.7, 32, 130, 8)
            k = 'i' if n > 0.45 else 'h'
            if n > 0.75:
                k = 'k'
            if n > 0.88:
                k = 'l'
            c.set(x, y, k)
    for x in range(0, 32, 5):
        c.vline(x + 1, (x * 7) % 32, (x * 7) % 32 + 5, 'l')


@TILES.tile(131, 'hollow_wood', 'inside a great hollow tree: dark heartwood (background)')
def _(c):
    # Long grain running up the inside of the trunk, in the shadow of the
    # bark around it.
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x * 3, y * 0.4, 32, 131, 8)
            k = '2' if n > 0.45 else '1'
            if n > 0.75 and dither(x, y, 0.5):
                k = '3'
            c.set(x, y, k)
    c.ellipse(20, 12, 2, 3.5, '3')          # a knot
    c.ellipse(20, 12, 1, 2, '1')


@TILES.tile(132, 'seaweed', 'seaweed under the lake (background)')
def _(c):
    sea(c)
    for x0, top in ((5, 6), (14, 14), (24, 3)):
        for y in range(top, 32):
            sway = round(2 * math.sin((y + x0) / 4))
            x = x0 + sway
            c.set(x, y, 'a')
            c.set(x + 1, y, 'c')
            if y % 6 == 0:
                c.set(x - 1, y, 'a')
                c.set(x - 2, y - 1, '9')
            if y % 6 == 3:
                c.set(x + 2, y, 'a')
                c.set(x + 3, y - 1, 'c')


@TILES.tile(133, 'coral', 'pink coral under the lake (background)')
def _(c):
    sea(c)

    def branch(x, y, dx, length, depth):
        for i in range(length):
            c.set(x, y, 't')
            c.set(x + 1, y, 's')
            y -= 1
            if i % 3 == 2:
                x += dx
        if depth:
            branch(x, y, -1, length - 3, depth - 1)
            branch(x, y, 1, length - 3, depth - 1)
        else:
            c.set(x, y, 'l')
    branch(15, 31, 0, 10, 2)
    branch(4, 31, 1, 7, 1)
    branch(27, 31, -1, 8, 1)


@TILES.tile(134, 'bubbles', 'rising bubbles under the lake (background)')
def _(c):
    sea(c)
    for x, y, r in ((8, 24, 2.5), (12, 14, 1.5), (7, 6, 2), (22, 19, 3), (25, 7, 1.5), (19, 28, 1.2)):
        bubble(c, x, y, r, 'i', 'h' if r > 1.5 else 'i')


@TILES.tile(135, 'lake_floor', 'shells and pebbles on the lake bed (background)')
def _(c):
    sea(c)
    c.rect(0, 26, 32, 6, 'v')
    for x in range(32):
        c.set(x, 25 + (1 if noise(x, 0, 135) < 0.3 else 0), '6')
    c.ellipse(8, 24, 4, 3, 't')
    c.ellipse(8, 25, 3, 2, 's')
    for i in range(-3, 4, 2):
        c.line(8, 27, 8 + i, 22, 'l')
    c.ellipse(24, 26, 3, 2, 'n')
    c.set(23, 25, 'm')
    c.ellipse(17, 27, 2, 1.3, 'p')


def sand(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, 136, 4)
            k = '6'
            if n < 0.3 and dither(x, y, 0.35):
                k = 'v'
            if (y + int(3 * smooth_noise(x, 0, 32, 137, 4))) % 8 == 0 and noise(x, y, 136) < 0.7:
                k = 'v'
            c.set(x, y, k)
    c.hline(0, 31, 0, '7')
    for x, y in ((5, 10), (19, 15), (27, 26), (10, 27), (24, 4)):
        c.set(x, y, '7')
        c.set(x + 1, y + 1, '4')


TILES.tile(136, 'sand', 'sand (solid)')(sand)


@TILES.tile(137, 'sand_grass', 'sand with beach grass on top (solid)')
def _(c):
    sand(c)
    c.rect(0, 0, 32, 6, SKY)
    c.hline(0, 31, 6, '7')
    grass_blades(c, 7, seed=137, tall=7, keys=('u', 'a'))
    for x in range(32):
        if noise(x, 3, 137) < 0.5:
            c.set(x, 7, 'u')


@TILES.tile(138, 'wet_rock', 'wet lake rock (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'e')
    for x, y, w, h in ((0, 0, 13, 11), (13, 0, 19, 9), (0, 11, 9, 11), (9, 9, 14, 13),
                       (23, 9, 9, 12), (0, 22, 16, 10), (16, 22, 16, 10)):
        block(c, x, y, w, h, 'g', 'b', '1', seed=x + y, speckle='f')
        c.set(x + 1, y + 1, 'j')
        c.set(x + 2, y + 1, 'j')
    c.hline(0, 31, 0, 'j')


@TILES.tile(139, 'coral_block', 'hard coral block (solid)')
def _(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, 139, 8)
            k = 's' if n > 0.45 else 'r'
            if (x * 3 + y * 5) % 11 == 0:
                k = 't'
            c.set(x, y, k)
    for x, y in ((5, 6), (14, 11), (24, 5), (8, 20), (20, 22), (27, 15), (13, 27)):
        c.disc(x, y, 1.5, '2')
        c.set(x - 1, y - 1, 't')
    c.hline(0, 31, 0, 't')
    c.hline(0, 31, 31, '2')
    c.vline(31, 0, 31, '2')
    c.vline(0, 0, 31, 't')


@TILES.tile(140, 'bell_frame', 'the shrine\'s bell frame over a door, its hook empty (solid)')
def _(c):
    shrine_boards(c, seed=140)
    # a red lacquered beam across the top, on two short posts
    c.rect(0, 0, 32, 7, 'r')
    c.hline(0, 31, 0, 's')
    c.hline(0, 31, 6, '2')
    c.rect(2, 7, 4, 25, 'r')
    c.rect(26, 7, 4, 25, 'r')
    c.vline(2, 7, 31, 's')
    c.vline(26, 7, 31, 's')
    c.vline(5, 7, 31, '2')
    c.vline(29, 7, 31, '2')
    # gold caps at the beam's ends
    for x in (0, 28):
        c.rect(x, 1, 4, 4, '8')
        c.set(x + 1, 2, 'l')
    # the empty hook and the thick rope that rang the bell
    c.vline(16, 7, 11, 'o')
    c.ellipse(16, 13, 2, 2, 'o')
    c.set(16, 13, '3')
    for y in range(16, 30):
        x = 16 + (1 if (y // 3) % 2 else 0)
        c.set(x, y, '5' if y % 3 else '8')
        c.set(x - 1, y, 'v')
    c.ellipse(16, 30, 3, 1.5, 's')
    c.rect(7, 24, 18, 8, '2')
    c.hline(7, 24, 24, '3')
    c.hline(8, 23, 26, 'v')
