"""Row 1 of the tile sheet (codes 32..63): the village: plastered houses, panelled
rooms, roofs, cobbles and the shrine's sword stone."""

from __future__ import annotations

from canvas import Canvas, dither, noise, smooth_noise
from materials import bricks, panelling, planks_horizontal, shrine_boards, sky
from shapes import glow
from tile_section import TileSection

TILES = TileSection(row=1, area='the village')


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


@TILES.tile(32, 'house_wall', 'plaster house wall with timber (background)')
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


@TILES.tile(33, 'house_window', 'house wall with a window (background)')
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


@TILES.tile(34, 'wood_panel', 'wooden panelling of a room indoors (background)')
def _(c):
    panelling(c)


@TILES.tile(35, 'fence', 'wooden picket fence on sky (background)')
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


@TILES.tile(36, 'shelf', 'shelf with pots and jars on the panelling (background)')
def _(c):
    panelling(c)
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


@TILES.tile(37, 'lamp', 'hanging oil lamp on the panelling (background)')
def _(c):
    panelling(c)
    glow(c, 16, 14, 100, 0.35, '6')
    c.vline(16, 0, 6, 'p')
    c.rect(13, 7, 7, 2, 'p')
    c.rect(12, 9, 9, 9, '8')
    c.rect(13, 10, 7, 7, 'l')
    c.ellipse(16, 14, 2, 3, '5')
    c.set(16, 13, '8')
    c.frame(12, 9, 9, 9, 'p')
    c.rect(13, 18, 7, 2, 'p')


@TILES.tile(38, 'bush', 'round bush on sky (background)')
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


@TILES.tile(39, 'panel_window', 'window in the panelling, sky outside (background)')
def _(c):
    panelling(c)
    window(c, 8, 4, 16, 14)
    c.rect(5, 3, 3, 18, 's')
    c.rect(24, 3, 3, 18, 's')
    c.vline(5, 3, 20, 't')
    c.vline(26, 3, 20, 'r')


@TILES.tile(40, 'red_bricks', 'red brick wall (solid)')
def _(c):
    bricks(c, 16, 8, 'r', 's', '2', '3', seed=40, speckle='2')


@TILES.tile(41, 'roof', 'red roof shingles (solid)')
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


@TILES.tile(42, 'floorboards', 'wooden floor planks (solid)')
def _(c):
    planks_horizontal(c, 0, 32, seed=42)


@TILES.tile(43, 'cobbles', 'cobblestone path (solid)')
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


@TILES.tile(44, 'sword_stone', 'the shrine\'s stone with the Light sword in it (solid)')
def _(c):
    shrine_boards(c)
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
