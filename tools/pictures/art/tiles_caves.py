"""Row 2 of the tile sheet (codes 64..95): the caves: rock walls with their crystals,
stalactites, mushrooms, roots and moss, and the solid rock around them."""

from __future__ import annotations

from canvas import dither, noise, smooth_noise
from materials import cave, dark_bricks, deep_cave, rock_texture
from tile_section import TileSection

TILES = TileSection(row=2, area='caves')


@TILES.tile(64, 'cave', 'cave: dark rock behind (background)')
def _(c):
    cave(c, 64)


@TILES.tile(65, 'cave_deep', 'cave: deeper, darker rock (background)')
def _(c):
    # The same rock in the same colours as the cave (64), so that the
    # stalactites, crystals, moss and vines drawn on it sit here too; only
    # fewer glints, and a few dark hollows.
    deep_cave(c)
    for x, y in ((6, 9), (22, 25), (27, 4), (13, 18)):
        c.set(x, y, 'e')
        c.set(x + 1, y, 'e')
        c.set(x, y + 1, 'e')


@TILES.tile(66, 'cave_crystals', 'cave wall with glowing crystals (background)')
def _(c):
    cave(c, 64)
    for x, y, h, k1, k2 in ((6, 26, 10, 't', 'q'), (11, 27, 6, 'j', 'g'), (22, 25, 12, 'j', 'g'),
                            (26, 27, 7, 't', 'q')):
        c.polygon([(x - 2, y), (x, y - h), (x + 2, y)], k2)
        c.polygon([(x - 1, y), (x, y - h + 1), (x, y)], k1)
        c.set(x, y - h + 2, 'l')
    c.rect(3, 27, 27, 5, '2')
    c.hline(3, 29, 27, 'f')


@TILES.tile(67, 'stalactites', 'stalactites hanging in the cave (background)')
def _(c):
    cave(c, 64)
    for x, w, h in ((2, 7, 18), (11, 5, 10), (18, 8, 24), (27, 5, 13)):
        c.polygon([(x, 0), (x + w, 0), (x + w / 2, h)], 'o')
        c.polygon([(x, 0), (x + w / 2, 0), (x + w / 2, h)], 'n')
        c.vline(int(x + w / 2), 0, h - 1, 'p')
        c.set(int(x + w / 2), h + 3, 'j')


@TILES.tile(68, 'mushrooms', 'glowing mushrooms on the cave floor (background)')
def _(c):
    cave(c, 64)
    for x, y, r, cap, spot in ((8, 20, 6, 'j', 'k'), (22, 24, 4, 't', 'l'), (15, 27, 3, 'j', 'k')):
        c.rect(x - 1, y, 3, 31 - y, 'k')
        c.vline(x + 1, y, 31, 'm')
        for yy in range(int(y - r), y + 1):
            for xx in range(x - r, x + r + 1):
                if ((xx - x) / (r + 0.5)) ** 2 + ((yy - y) / (r * 0.8 + 0.5)) ** 2 <= 1:
                    c.set(xx, yy, cap)
        c.hline(x - r, x + r, y, 'g' if cap == 'j' else 'q')
        c.set(x - r // 2, int(y - r * 0.5), spot)
        c.set(x + r // 2, int(y - r * 0.3), spot)
    c.hline(0, 31, 31, '2')


@TILES.tile(69, 'roots', 'tree roots hanging into the cave (background)')
def _(c):
    cave(c, 64)
    for x0, drift, length in ((5, 1, 28), (13, -1, 20), (20, 1, 31), (27, -1, 16)):
        x = x0
        for y in range(length):
            c.set(x, y, '3')
            c.set(x + 1, y, '4' if y < length - 4 else '3')
            if noise(x0, y, 69) < 0.2:
                x += drift
        c.set(x, length, '3')


@TILES.tile(70, 'cave_moss', 'cave wall with glowing moss and a drip (background)')
def _(c):
    cave(c, 70)
    for y in range(32):
        for x in range(32):
            if smooth_noise(x, y, 32, 71, 4) > 0.66 and c.get(x, y) != '1':
                c.set(x, y, 'b' if dither(x, y, 0.5) else 'c')
    c.vline(16, 0, 3, 'j')
    c.set(16, 9, 'j')
    c.set(16, 10, 'k')
    c.set(16, 17, 'j')


@TILES.tile(71, 'dark_bricks', 'dark stone bricks of a castle or deep cave (background)')
def _(c):
    dark_bricks(c)


@TILES.tile(72, 'cave_rock', 'cave rock (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, keys=('n', 'o', 'p', 'e'), seed=72, crack='1')
    c.hline(0, 31, 0, 'n')
    c.hline(0, 31, 31, '1')
    c.vline(31, 0, 31, 'e')


@TILES.tile(73, 'cave_rock_moss', 'cave rock with moss on top (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, keys=('n', 'o', 'p', 'e'), seed=72, crack='1')
    c.hline(0, 31, 31, '1')
    c.vline(31, 0, 31, 'e')
    for x in range(32):
        d = 3 + int(noise(x, 0, 73) * 3)
        for y in range(d):
            c.set(x, y, 'a' if y == 0 else ('c' if y < d - 1 else 'e'))
        if noise(x, 1, 73) < 0.2:
            c.set(x, d, 'c')


@TILES.tile(74, 'crystal_rock', 'crystal rock: the walls of the crystal caves (solid)')
def _(c):
    # dark blue bedrock grown through with pale prisms, lit from the upper left
    rock_texture(c, 0, 0, 32, 32, keys=('h', 'f', '1', '1'), seed=74, crack='1')
    prisms = ((7, 30, 4, 20, ('k', 'i', 'h')), (17, 31, 5, 27, ('j', 'b', 'g')),
              (27, 29, 4, 17, ('t', 'q', '2')), (23, 14, 3, 12, ('k', 'i', 'h')),
              (4, 11, 3, 10, ('t', 'q', '2')), (13, 9, 3, 9, ('j', 'b', 'g')))
    for x, y, w, h, (light, mid, dark) in prisms:
        top = y - h
        c.polygon([(x - w, y), (x - w, top + w), (x, top), (x + w, top + w), (x + w, y)], dark)
        c.polygon([(x - w + 1, y), (x - w + 1, top + w), (x, top + 1), (x, y)], mid)
        c.vline(x - w + 1, top + w, y - 1, light)
        c.line(x - w + 1, top + w, x, top + 1, light)
        c.set(x - w + 2, top + w + 2, 'l')
    c.hline(0, 31, 0, 'i')
    for x in range(0, 32, 5):
        c.set(x + 2, 1, 'k')
    c.hline(0, 31, 31, '1')


@TILES.tile(75, 'cave_floor', 'packed earth of the cave floor (solid)')
def _(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, 75, 8)
            c.set(x, y, '3' if n > 0.4 else '2')
            if noise(x, y, 75) < 0.06:
                c.set(x, y, 'p')
    c.hline(0, 31, 0, '4')
    for x in range(32):
        if noise(x, 2, 75) < 0.5:
            c.set(x, 1, '4')


@TILES.tile(76, 'deep_rock', 'the rock of the deep: black-blue stone with glowing veins (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, keys=('f', 'e', '1', '1'), seed=76, crack='0')
    # veins of a faint teal glow run through the stone and join up with the next tile
    for x0, y0, x1, y1 in ((0, 7, 13, 12), (13, 12, 22, 9), (22, 9, 31, 14), (9, 31, 14, 20),
                           (14, 20, 13, 12), (25, 31, 27, 24)):
        c.line(x0, y0, x1, y1, 'b')
    for x, y in ((13, 12), (22, 9), (14, 20), (5, 9)):
        c.set(x, y, 'j')
    c.hline(0, 31, 0, 'g')
    for x in range(32):
        if noise(x, 1, 76) < 0.4:
            c.set(x, 1, 'f')
    c.hline(0, 31, 31, '0')
