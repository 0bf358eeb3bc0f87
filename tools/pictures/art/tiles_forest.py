"""Row 0 of the tile sheet (codes 0..31): forest and sky: the sky, clouds, trees,
grass and earth."""

from __future__ import annotations

from canvas import noise, smooth_noise
from materials import SKY, cloud, dirt, foliage, grass_blades, rock_texture, sky, woods
from tile_section import TileSection

TILES = TileSection(row=0, area='forest and sky')


@TILES.tile(0, 'sky', 'plain sky: the neutral background that fits anywhere')
def _(c):
    sky(c)


@TILES.tile(1, 'woods', 'deep woods behind the trees (forest background)')
def _(c):
    woods(c, seed=1)


@TILES.tile(2, 'woods_trunk', 'deep woods with a dim trunk (goes with 1)')
def _(c):
    woods(c, seed=1)
    for y in range(32):
        wob = 1 if smooth_noise(0, y, 32, 9, 4) > 0.5 else 0
        for x in range(11 + wob, 20 + wob):
            k = '3' if x > 12 + wob else 'e'
            if x == 18 + wob or x == 19 + wob:
                k = 'e'
            if k == '3' and noise(x, y, 2) < 0.18:
                k = '2'
            c.set(x, y, k)
        if y % 9 == 4:
            c.set(15 + wob, y, '2')
            c.set(16 + wob, y, '2')


@TILES.tile(3, 'cloud_left', 'sky with the left half of a cloud (goes with 4)')
def _(c):
    sky(c)
    cloud(c, 32, 17, [(-18, 2, 5), (-10, -3, 7.5), (-1, -6, 7), (0, 3, 6), (-12, 4, 5)])


@TILES.tile(4, 'cloud_right', 'sky with the right half of a cloud (goes with 3)')
def _(c):
    sky(c)
    cloud(c, 0, 17, [(-1, -6, 7), (0, 3, 6), (8, -2, 6.5), (16, 2, 5), (10, 4, 5)])


def trunk(c, x0=9, x1=23, seed=5):
    for y in range(32):
        for x in range(x0, x1):
            t = (x - x0) / (x1 - x0 - 1)
            if x == x0 or x == x1 - 1:
                k = '3' if x == x1 - 1 else '2'
            elif t < 0.3:
                k = '6' if t < 0.15 else '4'
            elif t < 0.75:
                k = '4'
            else:
                k = '3'
            # bark furrows
            if 0 < t < 1 and smooth_noise(x * 2, y * 0.5, 32, seed, 8) > 0.66:
                k = '3' if k != '3' else '2'
            c.set(x, y, k)
    c.set(x0 + 5, 10, '2')
    c.set(x0 + 6, 11, '3')
    c.ellipse(x0 + 8, 22, 1.6, 2.2, '2')   # a knot hole
    c.set(x0 + 7, 20, '3')


@TILES.tile(5, 'trunk', 'tree trunk on sky (stack it under the leaves)')
def _(c):
    sky(c)
    trunk(c)


@TILES.tile(6, 'leaves', 'tree canopy: dense leaves to walk through')
def _(c):
    foliage(c, seed=3)


@TILES.tile(7, 'flowers', 'grass and flowers on sky, in front of the ground')
def _(c):
    sky(c)
    grass_blades(c, 32, seed=7, tall=9)
    for x, y, petal, heart in ((5, 22, 'l', '8'), (14, 19, 't', '8'), (24, 23, '8', '5'),
                               (29, 20, 'l', '8')):
        c.vline(x, y + 2, 31, 'c')
        c.set(x + 1, y + 6, 'a')
        c.set(x + 2, y + 5, 'a')
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.set(x + dx, y + dy, petal)
        c.set(x, y, heart)


def grass_top(c, seed=8, y_grass=6):
    """Grass-covered earth: blades over sky, a bright turf band, then soil."""
    dirt(c, y_grass, seed=seed + 2)
    for x in range(32):
        depth = y_grass + 4 + (1 if noise(x, 3, seed) < 0.4 else 0) + (1 if x % 7 == 3 else 0)
        for y in range(y_grass, depth):
            c.set(x, y, 'a' if y > y_grass else '9')
        c.set(x, depth, 'c')
        if noise(x, 4, seed) < 0.3:
            c.set(x, depth + 1, 'c')
    grass_blades(c, y_grass, seed=seed, tall=y_grass, keys=('a', '9'))


@TILES.tile(8, 'grass_ground', 'ground with a grass top (solid)')
def _(c):
    sky(c)
    grass_top(c)


@TILES.tile(9, 'bramble', 'thorny bramble barrier over the woods (solid)')
def _(c):
    woods(c, seed=1)
    vines = [(-2, 27, 33, 5), (-2, 7, 33, 25), (4, 33, 21, -2), (13, 33, 31, -1), (26, 33, 7, -2),
             (-2, 16, 33, 15)]
    for x0, y0, x1, y1 in vines:
        c.line(x0, y0, x1, y1, 'e', width=5)
    for x0, y0, x1, y1 in vines:
        c.line(x0, y0, x1, y1, 'd', width=3)
    for x0, y0, x1, y1 in vines:
        c.line(x0, y0 - 1, x1, y1 - 1, 'u')
    for x0, y0, x1, y1 in vines:
        for i in range(1, 7):
            x = round(x0 + (x1 - x0) * i / 7)
            y = round(y0 + (y1 - y0) * i / 7)
            side = -1 if (i + x0) % 2 else 1
            c.set(x, y + side * 2, 'n')
            c.set(x, y + side * 3, 'm')
            c.set(x + side, y + side * 4, 'l')
    for x, y in ((6, 12), (22, 20), (12, 27), (27, 9), (17, 4)):
        c.disc(x, y, 1.2, 'r')
        c.set(x, y - 1, 's')


@TILES.tile(10, 'earth', 'earth with stones, below the grass (solid)')
def _(c):
    dirt(c, 0, seed=10)


@TILES.tile(11, 'boulder_block', 'grey rock block (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, seed=11)
    c.hline(0, 31, 0, 'm')
    c.vline(0, 0, 31, 'm')
    c.hline(0, 31, 31, 'e')
    c.vline(31, 0, 31, 'e')
    c.hline(1, 30, 1, 'l')
    c.set(1, 1, 'l')


@TILES.tile(12, 'leaf_block', 'thick leaves to stand on, a tree-top platform (solid)')
def _(c):
    foliage(c, seed=12)
    for x in range(32):
        top = 1 + (1 if noise(x, 0, 12) < 0.3 else 0)
        c.vline(x, 0, top - 1, SKY)
        c.set(x, top, '9')
        c.set(x, top + 1, '9' if noise(x, 1, 12) < 0.6 else 'a')
    c.hline(0, 31, 31, 'e')
    c.hline(0, 31, 30, 'c')
