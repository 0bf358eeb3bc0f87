#!/usr/bin/env python3
"""Draws the title logo "ミルテア" (410 x 129) into assets/pictures/tiles/title_logo.txt.

The katakana come from the installed IPA Gothic font (found with fontconfig),
filled at a large size, thickened, and painted: a warm gradient from sunny
yellow to orange, a white rim, a dark plum outline, leaves on the テ and a
sparkle.  Everything outside the letters is transparent; the game draws the
logo with its mask, once more offset as a shadow.

The logo is also used, smaller, on the splash picture: render_logo() returns
the canvas for any height.
"""

from __future__ import annotations

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import ttf  # noqa: E402
from canvas import Canvas, dither  # noqa: E402
from generator_cli import PICTURES, pictures_folder  # noqa: E402

TEXT = 'ミルテア'


def _dilate(mask, w, h, r):
    out = [[False] * w for _ in range(h)]
    offsets = [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
               if dx * dx + dy * dy <= r * r + r * 0.5]
    for y in range(h):
        row = mask[y]
        for x in range(w):
            if row[x]:
                for dx, dy in offsets:
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < w and 0 <= yy < h:
                        out[yy][xx] = True
    return out


def _letters(width, height, font_px, bold, spacing):
    """The letters as a boolean grid of width x height, thickened by `bold`."""
    font = ttf.Font(ttf.find_font('IPAPGothic'))
    cover, tw, th = font.render(TEXT, font_px, spacing=spacing, samples=2)
    # trim to the inked box
    rows = [y for y in range(th) if any(cover[y])]
    cols = [x for x in range(tw) if any(cover[y][x] for y in range(th))]
    y0, y1, x0, x1 = rows[0], rows[-1], cols[0], cols[-1]
    gw, gh = x1 - x0 + 1, y1 - y0 + 1
    ox, oy = (width - gw) // 2, (height - gh) // 2
    grid = [[False] * width for _ in range(height)]
    for y in range(gh):
        for x in range(gw):
            if cover[y0 + y][x0 + x] >= 2 and 0 <= ox + x < width and 0 <= oy + y < height:
                grid[oy + y][ox + x] = True
    return _dilate(grid, width, height, bold) if bold else grid


def render_logo(width=410, height=129, font_px=104, bold=4, rim=3, outline=3, spacing=-6,
                top_margin=14):
    """The lettering, centred below a free band of top_margin rows for the leaves."""
    inner = max(1, outline + rim)
    cw, ch = width - 2 * inner, height - 2 * inner - top_margin
    core = _letters(cw, ch, font_px, bold, spacing)
    body = [[False] * width for _ in range(height)]
    for y in range(ch):
        for x in range(cw):
            body[y + inner + top_margin][x + inner] = core[y][x]
    with_rim = _dilate(body, width, height, rim)
    with_outline = _dilate(with_rim, width, height, outline)
    top = min(y for y in range(height) if any(body[y]))
    bottom = max(y for y in range(height) if any(body[y]))

    c = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            if with_outline[y][x]:
                c.px[y][x] = '2'
            if with_rim[y][x]:
                c.px[y][x] = 'l'
            if body[y][x]:
                t = (y - top) / max(1, bottom - top)
                if t < 0.28:
                    k = '8' if t < 0.2 or dither(x, y, (0.28 - t) / 0.08) else '5'
                elif t < 0.62:
                    k = '5' if t < 0.5 or dither(x, y, (0.62 - t) / 0.12) else 'r'
                else:
                    k = 'r' if t < 0.85 or dither(x, y, (1 - t) / 0.15) else '2'
                c.px[y][x] = k
    # a highlight along the upper edges of the letters, a shade along the lower ones
    for y in range(1, height - 1):
        for x in range(width):
            if body[y][x] and not body[y - 1][x] and y - top < (bottom - top) * 0.7:
                c.px[y][x] = 'l'
                if body[y + 1][x] and c.px[y + 1][x] in '85':
                    c.px[y + 1][x] = '8'
            elif body[y][x] and not body[y + 1][x] and c.px[y][x] in '5r':
                c.px[y][x] = '2' if c.px[y][x] == 'r' else 'r'
    # the outline's lower edge darker, for depth
    for y in range(height - 1, 0, -1):
        for x in range(width):
            if c.px[y][x] == '2' and c.px[y - 1][x] == '2' and (y + 1 >= height or c.px[y + 1][x] == '.'):
                c.px[y][x] = '1'
    return c


def decorate(c: Canvas, scale=1.0):
    """Two leaves sprouting from the top of the テ and a sparkle over the ア: the
    forest's call."""
    w, h = c.w, c.h
    x_leaf = int(w * 0.61)
    top = next((y for y in range(h) if c.px[y][x_leaf] != '.'), 10)
    s = scale
    c.vline(x_leaf, int(top - 6 * s), top + 1, 'c')
    c.vline(x_leaf + 1, int(top - 6 * s), top + 1, 'c')
    for flip in (-1, 1):
        base_x, base_y = x_leaf + (1 if flip > 0 else 0), top - 6 * s
        tip = (base_x + flip * 26 * s, base_y - 12 * s)
        mid = ((base_x + tip[0]) / 2, (base_y + tip[1]) / 2)
        nx, ny = 5 * s, 9 * s  # the leaf's half-width across its midrib
        leaf = [(base_x, base_y), (mid[0] - flip * 2 * s, mid[1] - ny + 2 * s), tip,
                (mid[0] + flip * 2 * s, mid[1] + nx)]
        if min(p[1] for p in leaf) < 1:
            continue
        c.polygon(leaf, 'a')
        c.polygon([leaf[0], leaf[1], leaf[2]], '9')
        c.line(int(base_x), int(base_y), int(tip[0]), int(tip[1]), 'c')
    sx, sy = int(w * 0.94), int(h * 0.13)
    for d in range(int(7 * s) + 1):
        for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
            c.set(sx + dx, sy + dy, 'l' if d < 4 * s else '8')
    for dx, dy in ((1, 1), (-1, -1), (1, -1), (-1, 1)):
        c.set(sx + dx, sy + dy, 'l')
        c.set(sx + 2 * dx, sy + 2 * dy, '8')


def outline_additions(c: Canvas):
    """A dark edge around anything added on top, so it reads against any backdrop."""
    edge = []
    for y in range(c.h):
        for x in range(c.w):
            if c.px[y][x] == '.' and any(c.get(x + dx, y + dy) in ('a', '9', 'c', '8', 'l')
                                         for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                edge.append((x, y))
    for x, y in edge:
        c.px[y][x] = '2'


def draw(pictures=PICTURES):
    logo = render_logo()
    decorate(logo)
    outline_additions(logo)
    path = os.path.join(pictures, 'tiles', 'title_logo.txt')
    logo.save(path, 'The title logo "ミルテア", 410 x 129; transparent around the letters.\n'
                    'Written by tools/pictures/art/logo_art.py from the IPA Gothic font.')
    return path


def main():
    print('logo written to', draw(pictures_folder(__doc__)))


if __name__ == '__main__':
    main()
