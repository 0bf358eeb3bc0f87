"""Row 5 of the tile sheet (codes 160..191): more scenery: signpost, meadow,
toadstool, vines, stump, the night sky and moon, pine, bark, snow, crate, gold
and the shrine's altar."""

from __future__ import annotations

from canvas import Canvas, noise, smooth_noise
from materials import (block, dirt, grass_blades, night_sky, planks_horizontal, shrine_boards, sky,
                       woods)
from tile_section import TileSection

TILES = TileSection(row=5, area='more scenery')


@TILES.tile(160, 'signpost', 'wooden signpost on sky (background)')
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


@TILES.tile(161, 'flower_field', 'a meadow full of flowers on sky (background)')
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


@TILES.tile(162, 'toadstool', 'a big red toadstool in the woods (background)')
def _(c):
    woods(c, seed=1)
    cap = Canvas(32, 16)              # the cap down to its rim: the woods show under it
    cap.ellipse(16, 15, 13, 8, 'r')
    c.paste(cap, 0, 0)
    c.rect(13, 16, 7, 16, '7')        # the stem
    c.vline(13, 16, 31, 'l')
    c.vline(19, 16, 31, '6')
    c.hline(2, 30, 15, '1')           # the rim, dark at its ends
    c.hline(3, 29, 15, '2')
    c.hline(5, 27, 16, '6')
    for x, y, r in ((9, 10, 2), (18, 8, 2.5), (25, 12, 1.5), (14, 13, 1.2)):
        c.disc(x, y, r, 'l')
    c.set(8, 9, 'k')


@TILES.tile(163, 'vines', 'vines hanging down on sky (background)')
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


@TILES.tile(164, 'stump', 'a cut tree stump on sky (background)')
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


@TILES.tile(165, 'night_sky_stars', 'night sky with other stars (goes with 103)')
def _(c):
    night_sky(c, seed=1)


@TILES.tile(166, 'moon', 'the moon in the night sky (background)')
def _(c):
    night_sky(c, seed=2, stars=False)
    c.disc(16, 15, 10, '8')
    c.disc(16, 15, 9, 'l')
    c.disc(13, 12, 2.2, 'k')
    c.disc(20, 19, 1.6, 'k')
    c.disc(19, 10, 1.1, 'k')
    c.set(3, 28, 'k')
    c.set(28, 4, 'm')


@TILES.tile(167, 'pine', 'a dark pine tree on sky (background)')
def _(c):
    sky(c)
    c.rect(15, 26, 3, 6, '3')
    for top, half, y1 in ((1, 6, 10), (6, 9, 17), (12, 12, 26)):
        c.polygon([(16.5, top), (16.5 + half, y1), (16.5 - half, y1)], 'c')
        c.polygon([(16.5, top), (16.5, y1), (16.5 - half, y1)], 'b')
        c.hline(int(16.5 - half) + 1, int(16.5 + half) - 1, y1 - 1, 'e')


@TILES.tile(168, 'bark', 'the wood of a great tree: ridged bark (solid)')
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


@TILES.tile(169, 'snow_ground', 'snow over frozen earth (solid)')
def _(c):
    dirt(c, 0, seed=169)
    for x in range(32):
        d = 9 + int(3 * smooth_noise(x, 0, 32, 169, 4))
        for y in range(d):
            c.set(x, y, 'l' if y < d - 3 else ('k' if y < d - 1 else 'm'))
        c.set(x, 0, 'l')
    for x, y in ((6, 3), (20, 5), (27, 2)):
        c.set(x, y, 'k')


@TILES.tile(170, 'crate', 'a wooden crate (solid)')
def _(c):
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


@TILES.tile(171, 'gold_block', 'a block of gold (solid)')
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


@TILES.tile(172, 'altar', 'the shrine\'s altar: white cloth, candles and an offering (solid)')
def _(c):
    shrine_boards(c, seed=172)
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
