"""The boss rooms' own tiles: what the last room under the night sky needs
that the rest of the sheet does not have (196 and 204, in row 6)."""

from __future__ import annotations

from canvas import Canvas
from materials import night_sky
from shapes import cloud_puff
from tile_section import TileSection

TILES = TileSection()


def moonlit_cloud(c: Canvas):
    """A firm cloud, lit from above by the moon: pale on top, steel-blue and
    then deep blue below, the night showing at its corners."""
    b = cloud_puff()
    for y in range(32):
        for x in range(32):
            if b.get(x, y) == '.':
                continue
            edge = b.get(x, y - 2, 'l') == '.'
            if y > 26:
                key = 'h' if y > 29 else 'i'
            elif b.get(x, y + 3, 'l') == '.' or y > 21:
                key = 'k'
            else:
                key = 'l' if edge else 'k' if (x + y) % 7 == 0 else 'l'
            b.set(x, y, key)
    c.paste(b, 0, 0)


def rope_ladder(c: Canvas):
    """Two twisted ropes and wooden rungs, hanging against the stars."""
    for x0 in (7, 24):
        for y in range(32):
            c.set(x0, y, '6' if (y // 2) % 2 else 'v')
            c.set(x0 + 1, y, 'v' if (y // 2) % 2 else '4')
    for y in range(4, 32, 8):
        c.rect(9, y, 15, 3, '4')
        c.hline(9, 23, y, '6')
        c.hline(9, 23, y + 2, '3')
        for x0 in (7, 24):
            c.rect(x0 - 1, y - 1, 3, 5, '6')
            c.set(x0, y + 1, 'v')


@TILES.tile(196, 'ladder_night', 'rope ladder hanging in the night sky (ladder)')
def _(c):
    night_sky(c, seed=3)
    rope_ladder(c)


@TILES.tile(204, 'night_cloud', 'a firm cloud in the moonlit night sky (solid)')
def _(c):
    night_sky(c, seed=4)
    moonlit_cloud(c)
