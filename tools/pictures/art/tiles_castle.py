"""Row 3 of the tile sheet (codes 96..127): the castle and the tower: stone halls,
windows on the night, banners, torches, floors and stairs."""

from __future__ import annotations

from canvas import dither, noise, smooth_noise
from materials import block, bricks, night_sky
from shapes import glow
from tile_section import TileSection

TILES = TileSection(row=3, area='the castle and the tower')


def castle_wall(c, seed=96):
    bricks(c, 16, 11, 'o', 'n', 'p', 'e', seed=seed, speckle='p', offset=8)


def arch(c, x, y, w, h, top, key):
    """An opening w wide from y down h rows, rounded above with its centre at
    row `top`: the castle's and the tower's windows, frame and night alike."""
    c.rect(x, y, w, h, key)
    c.disc(x + (w - 1) / 2, top, w / 2, key)


@TILES.tile(96, 'castle_wall', 'castle hall: big grey stones (background)')
def _(c):
    castle_wall(c)


@TILES.tile(97, 'castle_window', 'castle wall with an arched window at night (background)')
def _(c):
    castle_wall(c)
    arch(c, 9, 8, 14, 22, 9, 'e')
    arch(c, 11, 10, 10, 19, 10, '1')
    c.set(13, 8, 'l')
    c.set(18, 14, 'k')
    c.set(14, 21, 'm')
    c.vline(15, 4, 28, 'p')
    c.vline(16, 4, 28, 'o')
    c.hline(9, 22, 29, 'n')
    c.hline(8, 23, 30, 'm')


@TILES.tile(98, 'banner', 'castle wall with a red banner (background)')
def _(c):
    castle_wall(c)
    c.hline(6, 25, 2, '6')
    c.hline(6, 25, 3, 'v')
    c.rect(8, 4, 16, 22, 'r')
    c.vline(8, 4, 25, 's')
    c.vline(23, 4, 25, '2')
    c.polygon([(8, 26), (24, 26), (24, 30), (16, 25.5), (8, 30)], 'r')
    c.vline(23, 26, 29, '2')
    # golden crown emblem
    c.rect(12, 12, 9, 5, '8')
    for x in (12, 16, 20):
        c.set(x, 11, '8')
        c.set(x, 10, '8')
    c.hline(12, 20, 16, 'v')
    c.set(14, 14, 'r')
    c.set(18, 14, 'r')
    c.set(16, 14, 'j')


@TILES.tile(99, 'torch', 'castle wall with a burning torch (background)')
def _(c):
    castle_wall(c)
    glow(c, 16, 12, 70, 0.3, 'v', over='o')
    c.rect(14, 16, 4, 12, '4')
    c.vline(14, 16, 27, '6')
    c.vline(17, 16, 27, '3')
    c.rect(12, 15, 8, 3, 'p')
    c.hline(12, 19, 15, 'n')
    c.polygon([(11, 15), (21, 15), (18, 6), (16, 2), (14, 7)], 'r')
    c.polygon([(12.5, 15), (19.5, 15), (17, 8), (15.5, 5), (14, 9)], '5')
    c.polygon([(14, 15), (18, 15), (16.5, 10), (15, 11)], '8')
    c.set(16, 13, 'l')


def tower_wall(c):
    bricks(c, 8, 16, 'q', 't', '2', '1', seed=100, offset=4)
    c.replace('t', 'q')
    c.map(lambda x, y, k: '2' if k == 'q' and noise(x, y, 100) < 0.25 else None)


@TILES.tile(100, 'tower_inside', 'inside the tower: dark purple stone (background)')
def _(c):
    tower_wall(c)


@TILES.tile(101, 'pillar', 'stone column in the castle hall (background)')
def _(c):
    castle_wall(c)
    for x in range(8, 24):
        t = (x - 8) / 15
        k = 'l' if 0.15 < t < 0.3 else ('m' if t < 0.6 else ('n' if t < 0.9 else 'o'))
        if x == 8:
            k = 'n'
        c.vline(x, 0, 31, k)
    for x in (12, 16, 20):
        c.vline(x, 0, 31, 'n' if x < 16 else 'o')


@TILES.tile(102, 'tower_window', 'inside the tower: an arched window on the night (background)')
def _(c):
    tower_wall(c)
    arch(c, 8, 7, 16, 25, 8, 'p')      # the stone frame
    arch(c, 10, 8, 12, 22, 8.5, '1')   # the night outside
    for x, y, k in ((12, 6, 'k'), (19, 12, 'l'), (14, 18, 'm'), (18, 23, 'k'), (12, 26, 'n')):
        c.set(x, y, k)
    c.disc(18, 5.5, 1.6, '8')          # a sliver of the moon
    c.disc(17, 5, 1.4, '1')
    c.vline(15, 3, 29, 'n')            # the mullion and the transom
    c.vline(16, 3, 29, 'o')
    c.hline(10, 21, 16, 'n')
    c.rect(7, 29, 18, 3, 'm')          # the sill
    c.hline(7, 24, 29, 'l')
    c.hline(7, 24, 31, 'o')


@TILES.tile(103, 'night_sky', 'night sky with stars (background)')
def _(c):
    night_sky(c, seed=0)


@TILES.tile(104, 'castle_block', 'castle stone block (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'p')
    for x, y, w, h in ((0, 0, 16, 16), (16, 0, 16, 16), (0, 16, 16, 16), (16, 16, 16, 16)):
        block(c, x, y, w, h, 'm', 'l', 'n', seed=x + y, speckle='n')
        c.set(x + w - 1, y, 'm')
        c.set(x, y + h - 1, 'm')


@TILES.tile(105, 'castle_trim', 'castle stone with a carved top trim (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'n')
    block(c, 0, 0, 32, 8, 'm', 'l', 'o', speckle='n', seed=5)
    for x in range(0, 32, 8):
        c.rect(x + 2, 3, 4, 2, 'n')
        c.hline(x + 2, x + 5, 5, 'l')
    block(c, 0, 8, 16, 24, 'n', 'm', 'o', speckle='o', seed=6)
    block(c, 16, 8, 16, 24, 'n', 'm', 'o', speckle='o', seed=7)
    c.hline(0, 31, 8, 'p')


@TILES.tile(106, 'marble_floor', 'chequered marble floor (solid)')
def _(c):
    for y in range(32):
        for x in range(32):
            light = ((x // 8) + (y // 8)) % 2 == 0
            vein = abs(smooth_noise(x, y, 32, 106, 4) - 0.5) < 0.035
            k = ('l' if not vein else 'm') if light else ('o' if not vein else 'n')
            if x % 8 == 7 or y % 8 == 7:
                k = 'm' if light else 'p'
            c.set(x, y, k)
    c.hline(0, 31, 0, 'k')
    c.hline(0, 31, 31, 'e')


@TILES.tile(107, 'dark_stone', 'dark castle stone bricks (solid)')
def _(c):
    bricks(c, 16, 8, 'o', 'n', 'e', '1', seed=107, speckle='p')


@TILES.tile(108, 'tower_floor', 'a floor or a stair of the tower: a grey stone slab on plum corbels (solid)')
def _(c):
    tower_wall(c)
    block(c, 0, 0, 32, 12, 'n', 'm', 'o', speckle='p', seed=108)   # the slab
    c.hline(0, 31, 0, 'l')
    c.vline(15, 1, 10, 'p')
    c.vline(16, 1, 10, 'm')
    c.hline(0, 31, 12, '1')
    for x0 in (3, 19):                                             # two corbels under it
        c.polygon([(x0, 13), (x0 + 10, 13), (x0 + 8, 21), (x0 + 2, 21)], 'o')
        c.hline(x0, x0 + 9, 13, 'n')
        c.hline(x0 + 2, x0 + 7, 21, 'e')
    for x in range(32):
        for y in range(13, 32):
            if c.get(x, y) in ('q', '2', '1') and y > 22:
                c.set(x, y, '2' if dither(x, y, 0.5) else '1')
