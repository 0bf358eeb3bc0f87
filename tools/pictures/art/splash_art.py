#!/usr/bin/env python3
"""Draws the 400 x 150 splash picture into assets/pictures/splash/splash.txt.

A title card: an evening-blue sky over the forest, the logo "ミルテア" (the
title logo's own drawing, smaller), and on the meadow the boy following the
strange white creature into the trees.  The boy and the creature are the
character sheet's own walking cells (hero walking right at (0,0), the small
creature at (256,96)), drawn twice their size; the tiles come from the tile
art, so the splash shares the game's look.  The characters are read from
their sources: draw them first (draw_all.py does).
"""

from __future__ import annotations

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import logo_art  # noqa: E402
import sheetlib  # noqa: E402
from canvas import Canvas, dither, noise, smooth_noise  # noqa: E402
from generator_cli import PICTURES, pictures_folder  # noqa: E402
from materials import cloud, foliage  # noqa: E402

W, H = 400, 150


def sprite_at(pictures, x, y):
    """The character-sheet cell whose colour rectangle starts at (x, y), as keys
    (read from the character sources, so draw those first); raises
    sheetlib.PictureError when it is missing or unreadable: a splash without
    its figures is no splash."""
    rows = sheetlib.read_manifest(os.path.join(pictures, 'characters.manifest'))
    for row in rows:
        if (row.x, row.y) == (x, y) and row.masked:
            path = os.path.join(pictures, 'characters', row.name + '.txt')
            palette = sheetlib.read_palette(os.path.join(pictures, 'palette.txt'))
            keys = sheetlib.read_source(path, row.w, row.h, palette, opaque=False)
            c = Canvas(row.w, row.h)
            c.px = [list(line) for line in keys]
            return c
    raise sheetlib.PictureError(f'characters.manifest: no masked cell at ({x},{y})')


def scaled(c: Canvas, s: int) -> Canvas:
    out = Canvas(c.w * s, c.h * s)
    for y in range(out.h):
        for x in range(out.w):
            out.px[y][x] = c.px[y // s][x // s]
    return out


def sky(c: Canvas):
    bands = [(0, 'f'), (0.22, 'h'), (0.55, 'i'), (0.85, 'k')]
    for y in range(H):
        t = y / 110
        for x in range(W):
            k = bands[0][1]
            for i in range(len(bands) - 1):
                a, ka = bands[i]
                b, kb = bands[i + 1]
                if t >= a:
                    k = kb if t >= b else (kb if dither(x, y, (t - a) / (b - a)) else ka)
            c.px[y][x] = k


def hills(c: Canvas):
    for x in range(W):
        top = 88 + int(10 * smooth_noise(x, 0, 400, 3, 5)) + int(5 * smooth_noise(x, 0, 400, 8, 20))
        for y in range(top, H):
            c.px[y][x] = 'b' if y > top + 1 else 'a'


def forest(c: Canvas):
    leaves = Canvas(32, 32)
    foliage(leaves, seed=3, bright=False)
    trunks = [20, 70, 112, 300, 338, 384]
    for tx in trunks:
        for y in range(70, 132):
            for x in range(tx - 4, tx + 5):
                k = '4' if x < tx + 1 else '3'
                if x == tx - 4:
                    k = '6'
                if smooth_noise(x * 2, y * 0.5, 32, 5, 8) > 0.68:
                    k = '3' if k != '3' else '2'
                c.set(x, y, k)
    crowns = [(20, 62, 30), (70, 70, 26), (112, 58, 28), (300, 60, 30), (342, 70, 26),
              (384, 56, 30), (160, 86, 16), (258, 84, 18)]
    for cx, cy, r in crowns:
        for y in range(int(cy - r * 0.8), int(cy + r * 0.8) + 1):
            for x in range(cx - r, cx + r + 1):
                d = ((x - cx) / r) ** 2 + ((y - cy) / (r * 0.8)) ** 2
                wob = 0.12 * smooth_noise(x, y, 64, cx, 8)
                if d <= 1 - wob:
                    k = leaves.px[y % 32][x % 32]
                    if (y - cy) < -r * 0.45 and k in 'ac':
                        k = '9' if k == 'a' else 'a'
                    c.set(x, y, k)
                elif d <= 1.08 - wob and y > cy:
                    c.set(x, y, 'e')


def meadow(c: Canvas):
    for y in range(122, H):
        for x in range(W):
            n = smooth_noise(x, y, 400, 9, 40)
            k = 'a' if n > 0.28 or (n > 0.22 and dither(x, y, 0.5)) else 'c'
            if y < 124:
                k = '9'
            c.px[y][x] = k
    for x in range(W):
        h = int(noise(x, 0, 11) * 6)
        if noise(x, 1, 11) < 0.5:
            for dy in range(h):
                c.set(x, 121 - dy, 'a' if dy < h - 1 else '9')
    for i in range(40):
        x, y = int(noise(i, 2, 12) * W), 126 + int(noise(i, 3, 12) * 22)
        k = ('8', 'l', 't', 's')[i % 4]
        c.set(x, y, k)
        c.set(x + 1, y, k)
        c.set(x, y - 1, '8' if k != '8' else '5')


def draw(pictures=PICTURES):
    c = Canvas(W, H)
    sky(c)
    cloud_layer = Canvas(W, H)
    for cx, cy, puffs in ((60, 30, [(-16, 3, 7), (-6, -2, 10), (8, -1, 9), (18, 4, 6)]),
                          (330, 22, [(-12, 2, 6), (0, -2, 9), (13, 2, 7)])):
        cloud(cloud_layer, cx, cy, puffs)
    cloud_layer.replace('l', 'k')
    c.paste(cloud_layer, 0, 0)
    hills(c)
    forest(c)
    meadow(c)

    logo = logo_art.render_logo(width=270, height=92, font_px=72, bold=3, rim=2, outline=2,
                                spacing=-4, top_margin=12)
    logo_art.decorate(logo, scale=0.7)
    logo_art.outline_additions(logo)
    # a soft shadow, then the logo
    for y in range(logo.h):
        for x in range(logo.w):
            if logo.px[y][x] != '.':
                c.set(65 + x + 3, 2 + y + 3, '1')
    c.paste(logo, 65, 2)

    hero = sprite_at(pictures, 0, 0)
    creature = sprite_at(pictures, 256, 96)
    c.paste(scaled(creature, 2), 246, 150 - 64 - 2)
    c.paste(scaled(hero, 2), 150, 150 - 64 - 2)
    for y in range(H):
        for x in range(W):
            if c.px[y][x] == '.':
                c.px[y][x] = 'i'
    out = os.path.join(pictures, 'splash', 'splash.txt')
    c.save(out, 'The splash picture, 400 x 150, opaque.\n'
                'Written by tools/pictures/art/splash_art.py.')
    return out


def main():
    print('splash written to', draw(pictures_folder(__doc__)))


if __name__ == '__main__':
    main()
