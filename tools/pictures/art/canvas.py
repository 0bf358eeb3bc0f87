"""A canvas of palette keys for drawing the game's pixel art in Python.

Pictures are grids of one-character palette keys ('.' transparent), written out
as the text sources the picture toolchain reads.  Everything here is
deterministic: noise comes from a hash of the position and a seed, so a
generator run always writes the same files.
"""

from __future__ import annotations

import math
import os

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def noise(x: int, y: int, seed: int = 0) -> float:
    """A repeatable pseudo-random value in [0, 1) for a position."""
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(1 << 24)


def smooth_noise(x: float, y: float, period: int, seed: int = 0, cells: int = 4) -> float:
    """Value noise that wraps every `period` pixels (for seamless tiles)."""
    step = period / cells
    gx, gy = x / step, y / step
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(i, j):
        return noise(i % cells, j % cells, seed)
    a = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * fx
    b = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * fx
    return a + (b - a) * fy


def dither(x: int, y: int, level: float) -> bool:
    """Ordered dither: True on about `level` (0..1) of the pixels."""
    return BAYER4[y & 3][x & 3] < level * 16


class Canvas:
    def __init__(self, w: int, h: int, fill: str = '.'):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    # ---- pixels

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y, default='.'):
        return self.px[y][x] if self.inside(x, y) else default

    def set(self, x, y, key):
        if key is not None and self.inside(x, y):
            self.px[y][x] = key

    def wrap_set(self, x, y, key):
        """Set with wrap-around, for patterns on seamless tiles."""
        self.px[y % self.h][x % self.w] = key

    # ---- shapes

    def rect(self, x, y, w, h, key):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, key)

    def frame(self, x, y, w, h, key):
        self.hline(x, x + w - 1, y, key)
        self.hline(x, x + w - 1, y + h - 1, key)
        self.vline(x, y, y + h - 1, key)
        self.vline(x + w - 1, y, y + h - 1, key)

    def hline(self, x0, x1, y, key):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, key)

    def vline(self, x, y0, y1, key):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, key)

    def line(self, x0, y0, x1, y1, key, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            if width == 1:
                self.set(x, y, key)
            else:
                self.disc(x, y, width / 2, key)

    def disc(self, cx, cy, r, key):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, key)

    def ellipse(self, cx, cy, rx, ry, key):
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - rx - 1), int(cx + rx + 2)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, key)

    def polygon(self, points, key):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(points)):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % len(points)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(math.ceil(xs[i] - 0.5), math.ceil(xs[i + 1] - 0.5)):
                    self.set(x, y, key)

    # ---- whole-canvas helpers

    def map(self, fn):
        """Replace every pixel by fn(x, y, key) (None keeps it)."""
        for y in range(self.h):
            for x in range(self.w):
                k = fn(x, y, self.px[y][x])
                if k is not None:
                    self.px[y][x] = k

    def replace(self, old, new):
        self.map(lambda x, y, k: new if k == old else None)

    def paste(self, other: 'Canvas', dx, dy, transparent=True):
        for y in range(other.h):
            for x in range(other.w):
                k = other.px[y][x]
                if transparent and k == '.':
                    continue
                self.set(dx + x, dy + y, k)

    def copy(self) -> 'Canvas':
        c = type(self)(self.w, self.h)
        c.px = [row[:] for row in self.px]
        return c

    def flipped(self) -> 'Canvas':
        """Mirrored left to right."""
        c = type(self)(self.w, self.h)
        c.px = [row[::-1] for row in self.px]
        return c

    def outline(self, key, diagonal=False):
        """Draw key on every transparent pixel next to a drawn one."""
        hits = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != '.':
                    continue
                near = [(1, 0), (-1, 0), (0, 1), (0, -1)]
                if diagonal:
                    near += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
                if any(self.get(x + dx, y + dy) != '.' for dx, dy in near):
                    hits.append((x, y))
        for x, y in hits:
            self.px[y][x] = key

    def lines(self):
        return [''.join(row) for row in self.px]

    def save(self, path, comment=''):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            if comment:
                for line in comment.splitlines():
                    f.write(f'# {line}\n')
            f.write('\n'.join(self.lines()) + '\n')
