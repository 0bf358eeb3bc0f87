"""Shared shapes of the tile art: figures drawn over a material that tiles of
different rows have in common (a lamp's glow, a firm cloud, a bubble)."""

from __future__ import annotations

from canvas import Canvas, dither


def glow(c: Canvas, cx, cy, r2, level, key, over=None):
    """The dithered light round a flame: key on about `level` of the pixels
    nearer (cx, cy) than the square root of r2; only over the key `over` when
    one is given."""
    for y in range(c.h):
        for x in range(c.w):
            if (x - cx) ** 2 + (y - cy) ** 2 < r2 and dither(x, y, level):
                if over is None or c.get(x, y) == over:
                    c.set(x, y, key)


def cloud_puff() -> Canvas:
    """The outline of a firm cloud filling a tile, in white ('l') on
    transparent; the tile shades it for its own light."""
    b = Canvas(32, 32)
    for cx, cy, r in ((4, 14, 9), (16, 10, 11), (28, 14, 9), (10, 22, 9), (23, 22, 9),
                      (-2, 20, 8), (34, 20, 8)):
        b.disc(cx, cy, r, 'l')
    b.rect(0, 8, 32, 22, 'l')
    return b


def bubble(c: Canvas, x, y, r, rim, inside, wall=1.0, least=0.6):
    """A bubble of radius r: its rim, the inside `wall` pixels in (never less
    than `least`) and a glint at its upper left."""
    c.disc(x, y, r, rim)
    c.disc(x, y, max(least, r - wall), inside)
    c.set(int(x - r / 2), int(y - r / 2), 'l')
