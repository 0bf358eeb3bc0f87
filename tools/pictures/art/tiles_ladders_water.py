"""Row 6 of the tile sheet (codes 192..223): ladders, water and more solid ground.
The boss rooms' own tiles in this row (196, 204) are in tiles_boss_rooms.py."""

from __future__ import annotations

from canvas import dither, noise, smooth_noise
from materials import block, cave, panelling, planks_horizontal, sky, water
from shapes import bubble, cloud_puff
from tile_section import TileSection

TILES = TileSection(row=6, area='ladders, water and more solid ground')


def ladder_rails(c, keys, rung_step=8):
    light, mid, dark = keys
    for x0 in (6, 23):
        c.rect(x0, 0, 3, 32, mid)
        c.vline(x0, 0, 31, light)
        c.vline(x0 + 2, 0, 31, dark)
    for y in range(3, 32, rung_step):
        c.rect(9, y, 14, 3, mid)
        c.hline(9, 22, y, light)
        c.hline(9, 22, y + 2, dark)


@TILES.tile(192, 'ladder_wood', 'wooden ladder on sky (ladder)')
def _(c):
    sky(c)
    ladder_rails(c, ('6', '4', '3'))


@TILES.tile(193, 'ladder_indoor', 'wooden ladder against the panelling indoors (ladder)')
def _(c):
    panelling(c)
    for x0 in (6, 23):                       # its shadow on the boards
        c.vline(x0 + 3, 0, 31, '2')
    for y in range(3, 32, 8):
        c.hline(10, 23, y + 3, '2')
    ladder_rails(c, ('7', '6', '4'))


@TILES.tile(194, 'ladder_vine', 'climbing vines in the cave (ladder)')
def _(c):
    cave(c, 64)
    for x0, phase in ((9, 0), (16, 3), (23, 6)):
        for y in range(32):
            x = x0 + (1 if ((y + phase) // 4) % 2 else 0)
            c.set(x, y, 'a')
            c.set(x + 1, y, 'c')
    for y in range(2, 32, 6):
        for x0 in (8, 22):
            c.line(x0, y, x0 + 3, y + 2, 'a')
            c.set(x0, y, '9')
    for y in range(5, 32, 8):
        c.hline(10, 23, y, 'c')
        c.hline(10, 23, y - 1, 'a')


@TILES.tile(195, 'ladder_stone', 'iron rungs up a narrow shaft in the stone (ladder)')
def _(c):
    # A dark shaft, so that it sits in the grey castle, the purple tower and
    # the blue passage alike: worn stone lips at its sides, iron rungs
    # fixed into them.
    for y in range(32):
        for x in range(32):
            c.set(x, y, 'e' if noise(x, y, 195) < 0.12 else '1')
    for x0, keys in ((0, ('p', 'o', 'e')), (28, ('e', 'o', 'p'))):
        for y in range(32):
            for i, k in enumerate(keys + ('1',)):
                if noise(x0 + i, y, 196) < 0.15 and k != '1':
                    k = 'e'
                c.set(x0 + i, y, k)
    for y in range(4, 32, 8):
        c.rect(4, y, 24, 3, 'n')
        c.hline(4, 27, y, 'm')
        c.hline(4, 27, y + 2, 'o')
        c.hline(4, 27, y + 3, 'e')
        for x0 in (3, 27):
            c.rect(x0, y - 1, 2, 5, 'p')
            c.set(x0, y, 'n')


@TILES.tile(197, 'water_surface', 'water surface: the top of a pool, lake or pond (swimmable water)')
def _(c):
    # Water to the very top, with the crest along it: the surface sits in a
    # forest pond, a cave pool and under the lake's rock alike.
    water(c, 0)
    for x in range(32):
        up = (x // 4) % 2 == 0
        c.set(x, 0, 'l' if up else 'k')
        c.set(x, 1, 'k' if up else 'l' if x % 8 == 5 else 'i')
        c.set(x, 2, 'k' if (x % 8) in (1, 2, 3) else 'i')
        c.set(x, 3, 'i' if (x % 8) in (2, 6) else c.get(x, 3))


@TILES.tile(198, 'water_deep', 'deep water (swimmable water)')
def _(c):
    water(c, 0, deep=True)


@TILES.tile(199, 'water_bubbles', 'deep water with bubbles (swimmable water)')
def _(c):
    water(c, 0, deep=True)
    for x, y, r in ((9, 25, 2.2), (13, 15, 1.4), (8, 6, 1.8), (22, 20, 2.6), (24, 9, 1.2)):
        bubble(c, x, y, r, 'k', 'i', wall=0.9, least=0.5)


@TILES.tile(200, 'metal_plate', 'riveted metal plate (solid)')
def _(c):
    block(c, 0, 0, 32, 32, 'm', 'l', 'o')
    for y in range(2, 30):
        for x in range(2, 30):
            if (x + y * 2) % 13 == 0:
                c.set(x, y, 'k')
    c.frame(1, 1, 30, 30, 'n')
    for x, y in ((4, 4), (27, 4), (4, 27), (27, 27), (16, 4), (16, 27)):
        c.set(x, y, 'l')
        c.set(x + 1, y + 1, 'o')
        c.set(x + 1, y, 'n')
        c.set(x, y + 1, 'n')
    c.hline(0, 31, 31, 'p')
    c.vline(31, 0, 31, 'p')


@TILES.tile(201, 'bridge', 'wooden bridge planks over the sky (solid)')
def _(c):
    sky(c)
    planks_horizontal(c, 0, 14, keys=('6', 'v', '4', '3'), seed=201, board=7)
    for x in range(0, 32, 8):
        c.rect(x + 3, 0, 2, 14, '4')
        c.vline(x + 3, 0, 13, '6')
        c.set(x + 4, 3, 'm')
        c.set(x + 4, 10, 'm')
    c.hline(0, 31, 14, '3')
    # rope railing underneath
    for x in range(32):
        y = 18 + round(3 * abs(((x % 16) - 8) / 8) * -1 + 3)
        c.set(x, y, '6')
        c.set(x, y + 1, 'v')
    for x in (0, 16):
        c.rect(x, 14, 2, 8, '4')


@TILES.tile(202, 'cloud_block', 'a firm cloud to stand on (solid)')
def _(c):
    sky(c)
    b = cloud_puff()
    for y in range(32):
        for x in range(32):
            if b.get(x, y) == '.':
                continue
            if b.get(x, y + 3, 'l') == '.' or y > 26:
                b.set(x, y, 'k')
            if y > 29:
                b.set(x, y, 'm')
    c.paste(b, 0, 0)


@TILES.tile(203, 'mossy_stone', 'mossy stone block (solid)')
def _(c):
    block(c, 0, 0, 32, 32, 'n', 'm', 'p', speckle='o', seed=203)
    for y in range(32):
        for x in range(32):
            m = smooth_noise(x, y, 32, 204, 4) + (0.35 if y < 6 else 0) - y * 0.012
            if m > 0.72:
                c.set(x, y, 'a' if dither(x, y, 0.6) else 'c')
            elif m > 0.64:
                c.set(x, y, 'c' if dither(x, y, 0.5) else c.get(x, y))
    c.hline(0, 31, 31, 'e')
