#!/usr/bin/env python3
"""Draws the tile sheet's pictures and writes their text sources.

Writes assets/pictures/tiles/<name>.txt for every tile, the menu cursors, the
page markers and the message panel, then assets/pictures/tiles.manifest and
assets/pictures/tiles.legend (the list of tile codes for the world designers).
The title logo's source comes from logo_art.py; its row is listed here too.

Run from anywhere: python3 tools/pictures/art/tiles_art.py
"""

from __future__ import annotations

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# How the game treats each code, from the game's own table (the legend says it).
sys.path.insert(0, os.path.join(HERE, '..', '..', 'world'))

from canvas import Canvas, dither, noise, smooth_noise  # noqa: E402
from materials import (SKY, block, bricks, cloud, dirt, foliage, grass_blades,  # noqa: E402
                       night_sky, planks_horizontal, planks_vertical, rock_texture, sea, sky,
                       tile, water, woods)
from mapfile import tile_class  # noqa: E402

PICTURES = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'pictures'))
TILES = []   # (code, name, description, canvas)


def tile_def(code, name, description):
    def register(fn):
        c = tile()
        fn(c)
        for row in c.px:
            if '.' in row:
                raise ValueError(f'tile {code} {name} is not opaque')
        TILES.append((code, name, description, c))
        return fn
    return register


# ================================================================ row 0: forest and sky

@tile_def(0, 'sky', 'plain sky: the neutral background that fits anywhere')
def _(c):
    sky(c)


@tile_def(1, 'woods', 'deep woods behind the trees (forest background)')
def _(c):
    woods(c, seed=1)


@tile_def(2, 'woods_trunk', 'deep woods with a dim trunk (goes with 1)')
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


@tile_def(3, 'cloud_left', 'sky with the left half of a cloud (goes with 4)')
def _(c):
    sky(c)
    cloud(c, 32, 17, [(-18, 2, 5), (-10, -3, 7.5), (-1, -6, 7), (0, 3, 6), (-12, 4, 5)])


@tile_def(4, 'cloud_right', 'sky with the right half of a cloud (goes with 3)')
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


@tile_def(5, 'trunk', 'tree trunk on sky (stack it under the leaves)')
def _(c):
    sky(c)
    trunk(c)


@tile_def(6, 'leaves', 'tree canopy: dense leaves to walk through')
def _(c):
    foliage(c, seed=3)


@tile_def(7, 'flowers', 'grass and flowers on sky, in front of the ground')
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


@tile_def(8, 'grass_ground', 'ground with a grass top (solid)')
def _(c):
    sky(c)
    grass_top(c)


@tile_def(9, 'bramble', 'thorny bramble barrier over the woods (solid)')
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


@tile_def(10, 'earth', 'earth with stones, below the grass (solid)')
def _(c):
    dirt(c, 0, seed=10)


@tile_def(11, 'boulder_block', 'grey rock block (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, seed=11)
    c.hline(0, 31, 0, 'm')
    c.vline(0, 0, 31, 'm')
    c.hline(0, 31, 31, 'e')
    c.vline(31, 0, 31, 'e')
    c.hline(1, 30, 1, 'l')
    c.set(1, 1, 'l')


@tile_def(12, 'leaf_block', 'thick leaves to stand on, a tree-top platform (solid)')
def _(c):
    foliage(c, seed=12)
    for x in range(32):
        top = 1 + (1 if noise(x, 0, 12) < 0.3 else 0)
        c.vline(x, 0, top - 1, SKY)
        c.set(x, top, '9')
        c.set(x, top + 1, '9' if noise(x, 1, 12) < 0.6 else 'a')
    c.hline(0, 31, 31, 'e')
    c.hline(0, 31, 30, 'c')


# ================================================================ row 1: village

def plaster(c, seed=32):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 4)
            k = '7'
            if n < 0.3 and dither(x, y, 0.3):
                k = '6'
            if noise(x, y, seed) < 0.03:
                k = '6'
            c.set(x, y, k)


def timber(c):
    c.rect(0, 0, 3, 32, '4')
    c.vline(0, 0, 31, '3')
    c.vline(2, 0, 31, '3')
    c.vline(1, 0, 31, 'v')
    c.rect(0, 29, 32, 3, '4')
    c.hline(0, 31, 29, 'v')
    c.hline(0, 31, 31, '3')


@tile_def(32, 'house_wall', 'plaster house wall with timber (background)')
def _(c):
    plaster(c)
    timber(c)


def window(c, x, y, w, h, night=False):
    c.rect(x - 2, y - 2, w + 4, h + 4, '3')
    c.rect(x - 1, y - 1, w + 2, h + 2, '4')
    glass_top, glass = ('f', '1') if night else ('k', 'j')
    for yy in range(h):
        for xx in range(w):
            c.set(x + xx, y + yy, glass_top if yy < h // 3 or dither(xx, yy, 0.25) else glass)
    c.line(x + 1, y + h - 3, x + 4, y + 1, 'l')
    c.vline(x + w // 2, y, y + h - 1, '4')
    c.hline(x, x + w - 1, y + h // 2, '4')
    c.rect(x - 3, y + h + 1, w + 6, 2, '4')
    c.hline(x - 3, x + w + 2, y + h + 1, '6')


@tile_def(33, 'house_window', 'house wall with a window (background)')
def _(c):
    plaster(c)
    timber(c)
    window(c, 10, 6, 16, 15)
    # flower box
    c.rect(8, 24, 20, 3, 'r')
    c.hline(8, 27, 24, 's')
    for x in (10, 14, 19, 24):
        c.set(x, 23, 't')
        c.set(x + 1, 22, '8')


@tile_def(34, 'wood_panel', 'wooden panelling of a room indoors (background)')
def _(c):
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')


@tile_def(35, 'fence', 'wooden picket fence on sky (background)')
def _(c):
    sky(c)
    for x0 in (1, 9, 17, 25):
        c.rect(x0, 10, 6, 22, '6')
        c.vline(x0, 10, 31, '7')
        c.vline(x0 + 5, 10, 31, '4')
        c.hline(x0 + 1, x0 + 4, 8, '6')
        c.hline(x0 + 2, x0 + 3, 7, '6')
        c.set(x0 + 1, 9, '7')
        c.set(x0 + 4, 9, '6')
        c.set(x0, 10, '7')
    for y in (15, 25):
        c.rect(0, y, 32, 3, 'v')
        c.hline(0, 31, y, '6')
        c.hline(0, 31, y + 2, '3')
        for x0 in (1, 9, 17, 25):
            c.set(x0 + 2, y + 1, '3')
            c.set(x0 + 3, y + 1, '3')


@tile_def(36, 'shelf', 'shelf with pots and jars on the panelling (background)')
def _(c):
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')
    c.rect(1, 16, 30, 3, '6')
    c.hline(1, 30, 18, '3')
    c.set(4, 19, '3')
    c.set(27, 19, '3')
    # pot, jar, bottle
    c.ellipse(7, 12, 4, 4, 'r')
    c.hline(4, 10, 8, '2')
    c.set(5, 10, 's')
    c.set(6, 10, 's')
    c.rect(14, 8, 6, 8, 'j')
    c.rect(14, 6, 6, 2, '4')
    c.vline(14, 8, 15, 'k')
    c.vline(19, 8, 15, 'g')
    c.rect(23, 9, 4, 7, 'a')
    c.rect(24, 5, 2, 4, 'a')
    c.vline(23, 9, 15, '9')
    c.set(24, 4, '4')
    c.set(25, 4, '4')


@tile_def(37, 'lamp', 'hanging oil lamp on the panelling (background)')
def _(c):
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')
    # glow
    for y in range(2, 24):
        for x in range(4, 28):
            if (x - 16) ** 2 + (y - 14) ** 2 < 100 and dither(x, y, 0.35):
                c.set(x, y, '6')
    c.vline(16, 0, 6, 'p')
    c.rect(13, 7, 7, 2, 'p')
    c.rect(12, 9, 9, 9, '8')
    c.rect(13, 10, 7, 7, 'l')
    c.ellipse(16, 14, 2, 3, '5')
    c.set(16, 13, '8')
    c.frame(12, 9, 9, 9, 'p')
    c.rect(13, 18, 7, 2, 'p')


@tile_def(38, 'bush', 'round bush on sky (background)')
def _(c):
    sky(c)
    b = Canvas(32, 32)
    for cx, cy, r in ((7, 24, 8), (17, 18, 10), (26, 24, 8), (16, 27, 9)):
        b.disc(cx, cy, r, 'a')
    for y in range(32):
        for x in range(32):
            if b.get(x, y) == '.':
                continue
            if b.get(x, y - 2) == '.' or b.get(x - 1, y - 2) == '.':
                b.set(x, y, '9')
            elif smooth_noise(x, y, 32, 38, 8) < 0.35:
                b.set(x, y, 'c')
    for x, y in ((10, 22), (20, 15), (23, 25), (13, 28)):
        b.set(x, y, 's')
        b.set(x + 1, y, 'r')
    c.paste(b, 0, 0)


@tile_def(39, 'panel_window', 'window in the panelling, sky outside (background)')
def _(c):
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')
    window(c, 8, 4, 16, 14)
    c.rect(5, 3, 3, 18, 's')
    c.rect(24, 3, 3, 18, 's')
    c.vline(5, 3, 20, 't')
    c.vline(26, 3, 20, 'r')


@tile_def(40, 'red_bricks', 'red brick wall (solid)')
def _(c):
    bricks(c, 16, 8, 'r', 's', '2', '3', seed=40, speckle='2')


@tile_def(41, 'roof', 'red roof shingles (solid)')
def _(c):
    c.rect(0, 0, 32, 32, '2')
    shingle = Canvas(8, 10)
    for yy in range(10):
        for xx in range(8):
            dx = xx - 3.5
            if yy < 6 or dx * dx / 16 + (yy - 5.5) ** 2 / 16 <= 1:
                shingle.px[yy][xx] = 'r'
    for yy in range(10):
        for xx in range(8):
            if shingle.px[yy][xx] == '.':
                continue
            below = shingle.get(xx, yy + 1)
            if below == '.' or yy == 9:
                shingle.px[yy][xx] = '2'
            elif xx in (1, 2) and yy < 7:
                shingle.px[yy][xx] = 's'
            elif xx == 7 or (xx == 6 and yy > 5):
                shingle.px[yy][xx] = '2' if xx == 7 else 'r'
    shingle.set(2, 1, 't')
    for row in range(4, -2, -1):
        y = row * 8 - 2
        shift = (row % 2) * 4
        for col in range(-1, 5):
            x = col * 8 + shift
            for yy in range(10):
                for xx in range(8):
                    k = shingle.px[yy][xx]
                    if k != '.':
                        c.wrap_set(x + xx, y + yy, k)


@tile_def(42, 'floorboards', 'wooden floor planks (solid)')
def _(c):
    planks_horizontal(c, 0, 32, seed=42)


@tile_def(43, 'cobbles', 'cobblestone path (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'p')
    stones = [(0, 0, 10, 7), (10, 0, 12, 6), (22, 0, 10, 7), (0, 7, 7, 8), (7, 6, 11, 9),
              (18, 6, 8, 8), (26, 7, 6, 8), (0, 15, 12, 8), (12, 15, 9, 8), (21, 14, 11, 9),
              (0, 23, 8, 9), (8, 23, 13, 9), (21, 23, 11, 9)]
    for i, (x, y, w, h) in enumerate(stones):
        face = 'n' if i % 3 else 'o'
        c.rect(x + 1, y + 1, w - 1, h - 1, face)
        c.hline(x + 2, x + w - 2, y + 1, 'm')
        c.vline(x + 1, y + 2, y + h - 2, 'm' if face == 'n' else 'n')
        c.hline(x + 2, x + w - 1, y + h - 1, 'o' if face == 'n' else 'p')
        c.set(x + 1, y + 1, face)
        c.set(x + w - 1, y + 1, face)
    c.hline(0, 31, 0, 'm')


def shrine_panel(c, seed=44):
    """The shrine's dark wooden wall, as wood_panel draws it."""
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=seed)


@tile_def(44, 'sword_stone', 'the shrine\'s stone with the Light sword in it (solid)')
def _(c):
    shrine_panel(c)
    # a halo of light around the blade
    for y in range(0, 20):
        for x in range(6, 26):
            d = ((x - 15.5) / 9) ** 2 + ((y - 9) / 11) ** 2
            if d < 1 and dither(x, y, 0.9 - d * 0.8):
                c.set(x, y, 'k' if d < 0.45 else 'j')
    # the blade going down into the stone, the guard and the grip above it
    c.rect(14, 6, 4, 14, 'l')
    c.vline(17, 6, 19, 'm')
    c.vline(15, 7, 19, 'k')
    c.rect(10, 4, 12, 2, '8')
    c.hline(10, 21, 4, 'l')
    c.set(9, 4, '5')
    c.set(22, 5, '5')
    c.rect(15, 0, 2, 4, 'h')
    c.set(15, 0, 'j')
    # the stone: a rounded grey block, lit from the left
    c.ellipse(16, 26, 15, 8, 'n')
    c.rect(1, 20, 30, 12, 'n')
    for y in range(18, 32):
        for x in range(0, 32):
            if c.get(x, y) == 'n':
                if x < 6 or y < 21:
                    c.set(x, y, 'm')
                elif x > 26 or y > 29:
                    c.set(x, y, 'o')
                elif noise(x, y, 44) < 0.1:
                    c.set(x, y, 'o')
    c.hline(12, 19, 20, 'p')
    c.hline(13, 18, 21, 'o')
    c.hline(0, 31, 31, 'p')


# ================================================================ row 2: caves

def cave(c, seed=64, base='1', rock='2', glint='f'):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 4) * 0.7 + smooth_noise(x, y, 32, seed + 1, 8) * 0.3
            k = base
            if n > 0.52:
                k = rock if n > 0.58 or dither(x, y, 0.5) else base
            if n > 0.74:
                k = glint if dither(x, y, 0.4) else rock
            c.set(x, y, k)


@tile_def(64, 'cave', 'cave: dark rock behind (background)')
def _(c):
    cave(c, 64)


@tile_def(65, 'cave_deep', 'cave: deeper, darker rock (background)')
def _(c):
    # The same rock in the same colours as the cave (64), so that the
    # stalactites, crystals, moss and vines drawn on it sit here too; only
    # fewer glints, and a few dark hollows.
    cave(c, 65, base='1', rock='2', glint='2')
    for x, y in ((6, 9), (22, 25), (27, 4), (13, 18)):
        c.set(x, y, 'e')
        c.set(x + 1, y, 'e')
        c.set(x, y + 1, 'e')


@tile_def(66, 'cave_crystals', 'cave wall with glowing crystals (background)')
def _(c):
    cave(c, 64)
    for x, y, h, k1, k2 in ((6, 26, 10, 't', 'q'), (11, 27, 6, 'j', 'g'), (22, 25, 12, 'j', 'g'),
                            (26, 27, 7, 't', 'q')):
        c.polygon([(x - 2, y), (x, y - h), (x + 2, y)], k2)
        c.polygon([(x - 1, y), (x, y - h + 1), (x, y)], k1)
        c.set(x, y - h + 2, 'l')
    c.rect(3, 27, 27, 5, '2')
    c.hline(3, 29, 27, 'f')


@tile_def(67, 'stalactites', 'stalactites hanging in the cave (background)')
def _(c):
    cave(c, 64)
    for x, w, h in ((2, 7, 18), (11, 5, 10), (18, 8, 24), (27, 5, 13)):
        c.polygon([(x, 0), (x + w, 0), (x + w / 2, h)], 'o')
        c.polygon([(x, 0), (x + w / 2, 0), (x + w / 2, h)], 'n')
        c.vline(int(x + w / 2), 0, h - 1, 'p')
        c.set(int(x + w / 2), h + 3, 'j')


@tile_def(68, 'mushrooms', 'glowing mushrooms on the cave floor (background)')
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


@tile_def(69, 'roots', 'tree roots hanging into the cave (background)')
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


@tile_def(70, 'cave_moss', 'cave wall with glowing moss and a drip (background)')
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


@tile_def(71, 'dark_bricks', 'dark stone bricks of a castle or deep cave (background)')
def _(c):
    bricks(c, 16, 8, 'f', 'h', '1', '1', seed=71, speckle='1')
    c.replace('h', 'g')


@tile_def(72, 'cave_rock', 'cave rock (solid)')
def _(c):
    rock_texture(c, 0, 0, 32, 32, keys=('n', 'o', 'p', 'e'), seed=72, crack='1')
    c.hline(0, 31, 0, 'n')
    c.hline(0, 31, 31, '1')
    c.vline(31, 0, 31, 'e')


@tile_def(73, 'cave_rock_moss', 'cave rock with moss on top (solid)')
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


@tile_def(74, 'crystal_rock', 'crystal rock: the walls of the crystal caves (solid)')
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


@tile_def(75, 'cave_floor', 'packed earth of the cave floor (solid)')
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


@tile_def(76, 'deep_rock', 'the rock of the deep: black-blue stone with glowing veins (solid)')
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


# ================================================================ row 3: castle and tower

def castle_wall(c, seed=96):
    bricks(c, 16, 11, 'o', 'n', 'p', 'e', seed=seed, speckle='p', offset=8)


@tile_def(96, 'castle_wall', 'castle hall: big grey stones (background)')
def _(c):
    castle_wall(c)


@tile_def(97, 'castle_window', 'castle wall with an arched window at night (background)')
def _(c):
    castle_wall(c)
    c.rect(9, 8, 14, 22, 'e')
    c.disc(15.5, 9, 7, 'e')
    c.rect(11, 10, 10, 19, '1')
    c.disc(15.5, 10, 5, '1')
    c.set(13, 8, 'l')
    c.set(18, 14, 'k')
    c.set(14, 21, 'm')
    c.vline(15, 4, 28, 'p')
    c.vline(16, 4, 28, 'o')
    c.hline(9, 22, 29, 'n')
    c.hline(8, 23, 30, 'm')


@tile_def(98, 'banner', 'castle wall with a red banner (background)')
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


@tile_def(99, 'torch', 'castle wall with a burning torch (background)')
def _(c):
    castle_wall(c)
    for y in range(2, 24):
        for x in range(6, 26):
            if (x - 16) ** 2 + (y - 12) ** 2 < 70 and dither(x, y, 0.3) and c.get(x, y) == 'o':
                c.set(x, y, 'v')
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


@tile_def(100, 'tower_inside', 'inside the tower: dark purple stone (background)')
def _(c):
    tower_wall(c)


@tile_def(101, 'pillar', 'stone column in the castle hall (background)')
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


@tile_def(102, 'tower_window', 'inside the tower: an arched window on the night (background)')
def _(c):
    tower_wall(c)
    c.rect(8, 7, 16, 25, 'p')          # the stone frame
    c.disc(15.5, 8, 8, 'p')
    c.rect(10, 8, 12, 22, '1')         # the night outside
    c.disc(15.5, 8.5, 6, '1')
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


@tile_def(103, 'night_sky', 'night sky with stars (background)')
def _(c):
    night_sky(c, seed=0)


@tile_def(104, 'castle_block', 'castle stone block (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'p')
    for x, y, w, h in ((0, 0, 16, 16), (16, 0, 16, 16), (0, 16, 16, 16), (16, 16, 16, 16)):
        block(c, x, y, w, h, 'm', 'l', 'n', seed=x + y, speckle='n')
        c.set(x + w - 1, y, 'm')
        c.set(x, y + h - 1, 'm')


@tile_def(105, 'castle_trim', 'castle stone with a carved top trim (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'n')
    block(c, 0, 0, 32, 8, 'm', 'l', 'o', speckle='n', seed=5)
    for x in range(0, 32, 8):
        c.rect(x + 2, 3, 4, 2, 'n')
        c.hline(x + 2, x + 5, 5, 'l')
    block(c, 0, 8, 16, 24, 'n', 'm', 'o', speckle='o', seed=6)
    block(c, 16, 8, 16, 24, 'n', 'm', 'o', speckle='o', seed=7)
    c.hline(0, 31, 8, 'p')


@tile_def(106, 'marble_floor', 'chequered marble floor (solid)')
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


@tile_def(107, 'dark_stone', 'dark castle stone bricks (solid)')
def _(c):
    bricks(c, 16, 8, 'o', 'n', 'e', '1', seed=107, speckle='p')


@tile_def(108, 'tower_floor', 'a floor or a stair of the tower: a grey stone slab on plum corbels (solid)')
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


# ================================================================ row 4: the lake world

@tile_def(128, 'mountains', 'sky with far blue mountains (background)')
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


@tile_def(129, 'reeds', 'reeds and cattails on sky (background)')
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


@tile_def(130, 'waterfall', 'waterfall pouring down (background)')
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


@tile_def(131, 'hollow_wood', 'inside a great hollow tree: dark heartwood (background)')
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


@tile_def(132, 'seaweed', 'seaweed under the lake (background)')
def _(c):
    sea(c)
    for x0, top in ((5, 6), (14, 14), (24, 3)):
        for y in range(top, 32):
            sway = round(2 * __import__('math').sin((y + x0) / 4))
            x = x0 + sway
            c.set(x, y, 'a')
            c.set(x + 1, y, 'c')
            if y % 6 == 0:
                c.set(x - 1, y, 'a')
                c.set(x - 2, y - 1, '9')
            if y % 6 == 3:
                c.set(x + 2, y, 'a')
                c.set(x + 3, y - 1, 'c')


@tile_def(133, 'coral', 'pink coral under the lake (background)')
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


@tile_def(134, 'bubbles', 'rising bubbles under the lake (background)')
def _(c):
    sea(c)
    for x, y, r in ((8, 24, 2.5), (12, 14, 1.5), (7, 6, 2), (22, 19, 3), (25, 7, 1.5), (19, 28, 1.2)):
        c.disc(x, y, r, 'i')
        c.disc(x, y, max(0.6, r - 1), 'h' if r > 1.5 else 'i')
        c.set(int(x - r / 2), int(y - r / 2), 'l')


@tile_def(135, 'lake_floor', 'shells and pebbles on the lake bed (background)')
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


tile_def(136, 'sand', 'sand (solid)')(sand)
TILE_SAND = sand


@tile_def(137, 'sand_grass', 'sand with beach grass on top (solid)')
def _(c):
    TILE_SAND(c)
    c.rect(0, 0, 32, 6, SKY)
    c.hline(0, 31, 6, '7')
    grass_blades(c, 7, seed=137, tall=7, keys=('u', 'a'))
    for x in range(32):
        if noise(x, 3, 137) < 0.5:
            c.set(x, 7, 'u')


@tile_def(138, 'wet_rock', 'wet lake rock (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'e')
    for x, y, w, h in ((0, 0, 13, 11), (13, 0, 19, 9), (0, 11, 9, 11), (9, 9, 14, 13),
                       (23, 9, 9, 12), (0, 22, 16, 10), (16, 22, 16, 10)):
        block(c, x, y, w, h, 'g', 'b', '1', seed=x + y, speckle='f')
        c.set(x + 1, y + 1, 'j')
        c.set(x + 2, y + 1, 'j')
    c.hline(0, 31, 0, 'j')


@tile_def(139, 'coral_block', 'hard coral block (solid)')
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


@tile_def(140, 'bell_frame', 'the shrine\'s bell frame over a door, its hook empty (solid)')
def _(c):
    shrine_panel(c, seed=140)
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


# ================================================================ row 5: more scenery

@tile_def(160, 'signpost', 'wooden signpost on sky (background)')
def _(c):
    sky(c)
    c.rect(14, 14, 4, 18, '4')
    c.vline(14, 14, 31, '6')
    c.vline(17, 14, 31, '3')
    c.polygon([(4, 5), (25, 5), (30, 10.5), (25, 16), (4, 16)], '6')
    c.polygon([(5, 6), (24.5, 6), (28.5, 10.5), (24.5, 15), (5, 15)], 'v')
    c.hline(4, 25, 5, '7')
    c.hline(4, 25, 16, '3')
    for x in range(8, 23, 3):
        c.hline(x, x + 1, 10, '3')
    c.set(6, 7, '3')
    c.set(6, 13, '3')


@tile_def(161, 'flower_field', 'a meadow full of flowers on sky (background)')
def _(c):
    sky(c)
    for y in range(18, 32):
        for x in range(32):
            if y > 20 or noise(x, y, 161) < 0.4:
                c.set(x, y, 'a' if smooth_noise(x, y, 32, 162, 8) > 0.45 else 'c')
    grass_blades(c, 20, seed=163, tall=5, keys=('a', '9'))
    for i in range(11):
        x, y = int(noise(i, 0, 161) * 32), 19 + int(noise(i, 1, 161) * 12)
        k = ('8', 't', 'l', 's')[i % 4]
        c.set(x, y, k)
        c.set(x + 1, y, k)
        c.set(x, y - 1, k)
        c.set(x + 1, y - 1, '8' if k != '8' else '5')


@tile_def(162, 'toadstool', 'a big red toadstool in the woods (background)')
def _(c):
    woods(c, seed=1)
    c.rect(13, 16, 7, 16, '7')
    c.vline(13, 16, 31, 'l')
    c.vline(19, 16, 31, '6')
    c.ellipse(16, 15, 13, 8, 'r')
    c.rect(2, 15, 29, 9, '1')
    c.ellipse(16, 15, 13, 8, 'r')
    c.rect(0, 16, 32, 8, '.')
    # restore the woods under the cap
    tmp = Canvas(32, 32)
    woods(tmp, seed=1)
    for y in range(16, 24):
        for x in range(32):
            c.set(x, y, tmp.get(x, y))
    c.rect(13, 16, 7, 16, '7')
    c.vline(13, 16, 31, 'l')
    c.vline(19, 16, 31, '6')
    c.hline(3, 29, 15, '2')
    c.hline(5, 27, 16, '6')
    for x, y, r in ((9, 10, 2), (18, 8, 2.5), (25, 12, 1.5), (14, 13, 1.2)):
        c.disc(x, y, r, 'l')
    c.set(8, 9, 'k')


@tile_def(163, 'vines', 'vines hanging down on sky (background)')
def _(c):
    sky(c)
    for x0, length in ((4, 31), (12, 18), (20, 26), (27, 12)):
        for y in range(length):
            x = x0 + (1 if (y // 5) % 2 else 0)
            c.set(x, y, 'c')
            if y % 4 == 1:
                c.set(x - 1, y, 'a')
                c.set(x - 2, y + 1, 'a')
            if y % 4 == 3:
                c.set(x + 1, y, 'a')
                c.set(x + 2, y + 1, '9')
        c.set(x0, length, 'a')


@tile_def(164, 'stump', 'a cut tree stump on sky (background)')
def _(c):
    sky(c)
    c.rect(7, 18, 18, 14, '4')
    c.vline(7, 18, 31, '6')
    c.vline(24, 18, 31, '3')
    c.vline(23, 18, 31, '3')
    for x in (11, 16, 20):
        c.vline(x, 21, 31, '3')
    c.ellipse(16, 18, 9, 3, '6')
    c.ellipse(16, 18, 6, 2, '7')
    c.ellipse(16, 18, 3, 1, '6')
    c.hline(4, 27, 31, '3')
    c.set(5, 30, '4')
    c.set(26, 30, '4')


@tile_def(165, 'night_sky_stars', 'night sky with other stars (goes with 103)')
def _(c):
    night_sky(c, seed=1)


@tile_def(166, 'moon', 'the moon in the night sky (background)')
def _(c):
    night_sky(c, seed=2, stars=False)
    c.disc(16, 15, 10, '8')
    c.disc(16, 15, 9, 'l')
    c.disc(13, 12, 2.2, 'k')
    c.disc(20, 19, 1.6, 'k')
    c.disc(19, 10, 1.1, 'k')
    c.set(3, 28, 'k')
    c.set(28, 4, 'm')


@tile_def(167, 'pine', 'a dark pine tree on sky (background)')
def _(c):
    sky(c)
    c.rect(15, 26, 3, 6, '3')
    for top, half, y1 in ((1, 6, 10), (6, 9, 17), (12, 12, 26)):
        c.polygon([(16.5, top), (16.5 + half, y1), (16.5 - half, y1)], 'c')
        c.polygon([(16.5, top), (16.5, y1), (16.5 - half, y1)], 'b')
        c.hline(int(16.5 - half) + 1, int(16.5 + half) - 1, y1 - 1, 'e')


@tile_def(168, 'bark', 'the wood of a great tree: ridged bark (solid)')
def _(c):
    for x in range(32):
        ridge = x % 8
        for y in range(32):
            wob = 1 if smooth_noise(x, y, 32, 168, 4) > 0.55 else 0
            r = (ridge + wob) % 8
            k = '6' if r == 1 else 'v' if r in (2, 3) else '4' if r in (4, 5) else '3'
            if k != '3' and noise(x, y, 168) < 0.08:
                k = '3'
            c.set(x, y, k)
    for y in (5, 19, 27):                   # breaks in the ridges
        for x in range(32):
            if noise(x, y, 169) < 0.4:
                c.set(x, y, '3')
    c.hline(0, 31, 0, 'v')


@tile_def(169, 'snow_ground', 'snow over frozen earth (solid)')
def _(c):
    dirt(c, 0, seed=169)
    for x in range(32):
        d = 9 + int(3 * smooth_noise(x, 0, 32, 169, 4))
        for y in range(d):
            c.set(x, y, 'l' if y < d - 3 else ('k' if y < d - 1 else 'm'))
        c.set(x, 0, 'l')
    for x, y in ((6, 3), (20, 5), (27, 2)):
        c.set(x, y, 'k')


@tile_def(170, 'crate', 'a wooden crate (solid)')
def _(c):
    c.rect(0, 0, 32, 32, 'v')
    planks_horizontal(c, 0, 32, keys=('6', 'v', '4', '3'), seed=170)
    c.frame(0, 0, 32, 32, '3')
    c.frame(1, 1, 30, 30, '4')
    c.rect(2, 2, 28, 3, '4')
    c.rect(2, 27, 28, 3, '4')
    c.hline(2, 29, 2, '6')
    c.hline(2, 29, 27, '6')
    c.line(3, 26, 28, 5, '4', width=3)
    c.line(3, 25, 28, 4, '6')
    for x, y in ((3, 3), (28, 3), (3, 28), (28, 28)):
        c.set(x, y, 'm')


@tile_def(171, 'gold_block', 'a block of gold (solid)')
def _(c):
    block(c, 0, 0, 32, 32, '8', 'l', '5')
    c.rect(2, 2, 28, 28, '8')
    c.frame(1, 1, 30, 30, 'v')
    c.frame(0, 0, 32, 32, '5')
    c.hline(0, 31, 0, 'l')
    c.vline(0, 0, 31, 'l')
    c.rect(8, 8, 16, 16, 'v')
    c.rect(9, 9, 14, 14, '8')
    c.line(10, 20, 20, 10, 'l')
    c.line(11, 22, 22, 11, 'l')
    c.set(4, 4, 'l')


@tile_def(172, 'altar', 'the shrine\'s altar: white cloth, candles and an offering (solid)')
def _(c):
    shrine_panel(c, seed=172)
    # two candles and a dish of round rice cakes on the top
    for x in (3, 25):
        c.rect(x, 3, 4, 7, 'l')
        c.vline(x + 3, 3, 9, 'k')
        c.set(x + 1, 1, '8')
        c.set(x + 2, 1, '5')
        c.set(x + 1, 2, '5')
        c.set(x + 2, 0, '8')
    c.rect(10, 8, 12, 2, 'r')
    c.ellipse(16, 6, 4, 2.5, 'l')
    c.ellipse(16, 3, 3, 2, 'k')
    c.set(16, 1, '5')
    # the altar: a lacquered top, a white cloth with a red hem, dark legs
    c.rect(0, 10, 32, 3, '3')
    c.hline(0, 31, 10, '4')
    c.rect(1, 13, 30, 13, 'l')
    c.vline(30, 13, 25, 'k')
    c.hline(1, 30, 25, 'k')
    c.rect(1, 22, 30, 2, 'r')
    c.hline(1, 30, 24, 's')
    for x in range(4, 29, 6):
        c.set(x, 17, 'k')
        c.set(x + 1, 18, 'k')
    c.rect(2, 26, 4, 6, '3')
    c.rect(26, 26, 4, 6, '3')
    c.rect(6, 29, 20, 3, '2')
    c.hline(0, 31, 31, '2')


# ================================================================ row 6: ladders, water, solids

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


@tile_def(192, 'ladder_wood', 'wooden ladder on sky (ladder)')
def _(c):
    sky(c)
    ladder_rails(c, ('6', '4', '3'))


@tile_def(193, 'ladder_indoor', 'wooden ladder against the panelling indoors (ladder)')
def _(c):
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')
    for x0 in (6, 23):                       # its shadow on the boards
        c.vline(x0 + 3, 0, 31, '2')
    for y in range(3, 32, 8):
        c.hline(10, 23, y + 3, '2')
    ladder_rails(c, ('7', '6', '4'))


@tile_def(194, 'ladder_vine', 'climbing vines in the cave (ladder)')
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


@tile_def(195, 'ladder_stone', 'iron rungs up a narrow shaft in the stone (ladder)')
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


@tile_def(197, 'water_surface', 'water surface: the top of a pool, lake or pond (swimmable water)')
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


@tile_def(198, 'water_deep', 'deep water (swimmable water)')
def _(c):
    water(c, 0, deep=True)


@tile_def(199, 'water_bubbles', 'deep water with bubbles (swimmable water)')
def _(c):
    water(c, 0, deep=True)
    for x, y, r in ((9, 25, 2.2), (13, 15, 1.4), (8, 6, 1.8), (22, 20, 2.6), (24, 9, 1.2)):
        c.disc(x, y, r, 'k')
        c.disc(x, y, max(0.5, r - 0.9), 'i')
        c.set(int(x - r / 2), int(y - r / 2), 'l')


@tile_def(200, 'metal_plate', 'riveted metal plate (solid)')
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


@tile_def(201, 'bridge', 'wooden bridge planks over the sky (solid)')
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


@tile_def(202, 'cloud_block', 'a firm cloud to stand on (solid)')
def _(c):
    sky(c)
    b = Canvas(32, 32)
    for cx, cy, r in ((4, 14, 9), (16, 10, 11), (28, 14, 9), (10, 22, 9), (23, 22, 9),
                      (-2, 20, 8), (34, 20, 8)):
        b.disc(cx, cy, r, 'l')
    b.rect(0, 8, 32, 22, 'l')
    for y in range(32):
        for x in range(32):
            if b.get(x, y) == '.':
                continue
            if b.get(x, y + 3, 'l') == '.' or y > 26:
                b.set(x, y, 'k')
            if y > 29:
                b.set(x, y, 'm')
    c.paste(b, 0, 0)


@tile_def(203, 'mossy_stone', 'mossy stone block (solid)')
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


# ================================================================ row 7: doors and more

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
    tile_def(_code, f'door_{_name}',
             f'locked door, {_name}: opens with a key (locked door)')(_draw)


@tile_def(229, 'doorway', 'doorway: a black opening in a stone arch (doorway)')
def _(c):
    c.rect(0, 0, 32, 32, 'o')
    bricks(c, 8, 8, 'o', 'n', 'p', 'e', seed=229)
    c.rect(5, 12, 22, 20, '0')
    c.disc(15.5, 12.5, 11, '0')
    # arch stones
    for y in range(32):
        for x in range(32):
            d = ((x - 15.5) ** 2 + (y - 12.5) ** 2) ** 0.5
            if c.get(x, y) != '0' and ((y <= 12 and d < 13) or (y > 12 and 3 <= x <= 28)):
                if c.get(x, y) != '0':
                    c.set(x, y, 'm' if (y <= 12 and d < 12) or x in (4, 27) else 'n')
    c.rect(5, 12, 22, 20, '0')
    c.disc(15.5, 12.5, 11, '0')
    c.hline(3, 28, 31, 'p')


@tile_def(230, 'lantern', 'a lantern on dark bricks (background)')
def _(c):
    bricks(c, 16, 8, 'f', 'h', '1', '1', seed=71, speckle='1')
    c.replace('h', 'g')
    for y in range(4, 28):
        for x in range(4, 28):
            if (x - 16) ** 2 + (y - 16) ** 2 < 110 and dither(x, y, 0.3):
                c.set(x, y, 'q')
    c.rect(15, 2, 2, 6, 'p')
    c.polygon([(10, 11), (22, 11), (19, 7), (13, 7)], 'p')
    c.rect(11, 11, 10, 11, '8')
    c.rect(12, 12, 8, 9, 'l')
    c.ellipse(16, 17, 2, 3, '5')
    c.vline(11, 11, 21, 'p')
    c.vline(20, 11, 21, 'p')
    c.vline(16, 11, 21, 'p')
    c.rect(10, 22, 12, 2, 'p')


@tile_def(231, 'cobweb', 'a cobweb in a cave corner (background)')
def _(c):
    cave(c, 65, base='1', rock='2', glint='2')
    for i in range(6):
        c.line(0, 0, [31, 30, 24, 16, 8, 2][i], [2, 8, 16, 24, 30, 31][i], 'n')
    for r in (6, 12, 19, 26):
        prev = None
        for a in range(0, 91, 18):
            import math
            x = round(r * math.cos(math.radians(a)) * 1.05)
            y = round(r * math.sin(math.radians(a)) * 1.05)
            if prev:
                c.line(prev[0], prev[1], x, y, 'm')
            prev = (x, y)
    c.set(20, 21, '0')
    c.set(21, 21, '0')
    c.set(20, 22, 'r')


@tile_def(232, 'bookshelf', 'a tall bookshelf (solid)')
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


@tile_def(233, 'stone_pillar', 'a carved stone pillar (solid)')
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


@tile_def(234, 'grey_bricks', 'small grey bricks (solid)')
def _(c):
    bricks(c, 8, 8, 'n', 'm', 'o', 'p', seed=234, speckle='o')


@tile_def(235, 'root_earth', 'dark earth with roots (solid)')
def _(c):
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, 235, 8)
            c.set(x, y, '3' if n > 0.45 else '2')
    for x0, y0, x1, y1 in ((0, 6, 31, 12), (6, 31, 14, 0), (20, 31, 28, 14), (0, 24, 12, 20)):
        c.line(x0, y0, x1, y1, '4')
        c.line(x0, y0 + 1, x1, y1 + 1, 'v')
    c.hline(0, 31, 0, '4')


# ================================================================ interface cells

def arrow(ground):
    c = Canvas(16, 16, ground)
    pts = [(2, 5), (8, 5), (8, 1), (15, 8), (8, 15), (8, 11), (2, 11)]
    shadow = [(x + 1, y + 1) for x, y in pts]
    c.polygon(shadow, '0' if ground != '0' else 'e')
    c.polygon(pts, 'L')
    c.polygon([(3, 6), (9, 6), (9, 3), (13, 7.5), (3, 7.5)], '9')
    c.hline(3, 8, 5, 'l')
    return c


def triangle_marker(ground, fill, light, down):
    c = Canvas(18, 9, ground)
    for y in range(9):
        row = y if down else 8 - y
        x0, x1 = 1 + row, 16 - row
        if x0 <= x1:
            c.hline(x0, x1, y, fill)
            if down and y == 0 or not down and y == 8:
                c.hline(x0, x1, y, light)
            else:
                c.set(x0, y, light)
    return c


def message_panel():
    """Olive with a three-pixel gold and brown border; the rest stays plain olive
    (the game clears (4,3)-(422,118) of it with olive and writes there)."""
    c = Canvas(426, 123, 'O')
    c.frame(0, 0, 426, 123, '0')
    c.frame(1, 1, 424, 121, '6')
    c.frame(2, 2, 422, 119, '3')
    c.hline(2, 422, 1, '7')
    c.vline(1, 1, 120, '7')
    for x, y in ((0, 0), (422, 0), (0, 119), (422, 119)):
        c.rect(x, y, 4, 4, '8')
        c.set(x + 1, y + 1, 'l')
        c.set(x + 2, y + 2, '5')
    return c


# ================================================================ the boss rooms' own tiles

import boss_rooms_art  # noqa: E402

boss_rooms_art.register(tile_def)


# ================================================================ writing

PANEL = ('message_panel', 0, 256, 426, 123, None,
         'the message panel: olive with a border; its inside (4,259)-(422,374) stays plain')
CELLS = [
    ('cursor_black', 386, 231, 16, 16, lambda: arrow('0'), 'menu cursor: a green arrow on black'),
    ('cursor_olive', 402, 231, 16, 16, lambda: arrow('O'), 'menu cursor: a green arrow on olive'),
    ('marker_more', 390, 247, 18, 9, lambda: triangle_marker('O', 'R', 's', True),
     'page marker: a red triangle pointing down, more pages follow'),
    ('marker_end', 408, 247, 18, 9, lambda: triangle_marker('O', 'B', 'h', False),
     'page marker: a blue triangle pointing up, the message ends'),
]
LOGO = ('title_logo', 0, 380, 410, 129, (0, 510), 'the title logo and its mask (logo_art.py)')


def main():
    folder = os.path.join(PICTURES, 'tiles')
    os.makedirs(folder, exist_ok=True)
    manifest = [
        '# The tile sheet, 426 x 640: tiles 32 x 32 in rows y 0..255 (a tile code is',
        '# row * 32 + column), the menu cursors and page markers to the right of row 7,',
        '# the message panel at (0,256) and the title logo at (0,380) with its mask at',
        '# (0,510).  Written by tools/pictures/art/tiles_art.py; the tile codes and what',
        '# they look like are listed in tiles.legend.',
        '#',
        '# name x y w h mask_x mask_y description',
    ]
    legend = [
        '# The tiles of the tile sheet, by code (row * 32 + column).  Class by code:',
        '# column 8 and up is solid; 192..196 ladders; 197..199 water; 224..228 locked',
        '# doors (blue, orange, magenta, green, cyan: they open to 1, 2, 65, 71, 0);',
        '# 229 the doorway; every other code is free space the hero walks through.',
        '# Written by tools/pictures/art/tiles_art.py.',
        '#',
        '# code  class     name               what it shows',
    ]
    areas = {0: 'forest and sky', 1: 'the village', 2: 'caves', 3: 'the castle and the tower',
             4: 'the lake world', 5: 'more scenery', 6: 'ladders, water and more solid ground',
             7: 'locked doors, the doorway and more'}
    names = set()
    for code, name, description, canvas in sorted(TILES, key=lambda t: t[0]):
        row, col = divmod(code, 32)
        full = f't{code:03d}_{name}'
        names.add(full + '.txt')
        canvas.save(os.path.join(folder, full + '.txt'), f'tile {code}: {description}')
        manifest.append(f'{full} {col * 32} {row * 32} 32 32 - - tile {code}: {description}')
        if col == 0 or not legend[-1].strip():
            legend += ['', f'# row {row}: {areas[row]}']
        legend.append(f'{code:4d}  {tile_class(code):<9} {name:<18} {description}')
    manifest.append('')
    for name, x, y, w, h, draw, description in CELLS:
        draw().save(os.path.join(folder, name + '.txt'), description)
        names.add(name + '.txt')
        manifest.append(f'{name} {x} {y} {w} {h} - - {description}')
    name, x, y, w, h, _, description = PANEL
    message_panel().save(os.path.join(folder, name + '.txt'), description)
    names.add(name + '.txt')
    manifest.append(f'{name} {x} {y} {w} {h} - - {description}')
    name, x, y, w, h, (mx, my), description = LOGO
    names.add(name + '.txt')
    manifest.append(f'{name} {x} {y} {w} {h} {mx} {my} {description}')
    for stale in sorted(set(os.listdir(folder)) - names):
        if stale.startswith('t') and stale.endswith('.txt') and stale[1:4].isdigit():
            os.remove(os.path.join(folder, stale))
    with open(os.path.join(PICTURES, 'tiles.manifest'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(manifest) + '\n')
    with open(os.path.join(PICTURES, 'tiles.legend'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(legend) + '\n')
    print(f'{len(TILES)} tiles written')


if __name__ == '__main__':
    main()
