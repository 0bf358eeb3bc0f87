"""A small TrueType reader and rasteriser (glyf outlines, no hinting).

Enough to draw the katakana of the title logo and the few words the review
pictures show, from the IPA Gothic fonts installed on the build machine:

    font = Font(find_font('IPAPGothic'))
    bitmap = font.render('ミルテア', pixel_size=100)   # rows of 0/1

Curves are flattened to polylines and filled with the non-zero winding rule,
sampled at pixel centres (or on a finer grid with render(..., samples=n),
which returns coverage counts 0..n*n per pixel).
"""

from __future__ import annotations

import math
import shutil
import struct
import subprocess


class FontError(Exception):
    pass


def find_font(family: str) -> str:
    """The file of an installed font family, found through fontconfig.  A
    family that is not installed is an error: fontconfig would offer another
    face in its place, and letters drawn or measured in it would be wrong."""
    if not shutil.which('fc-match'):
        raise FontError('fc-match (fontconfig) is not installed')
    result = subprocess.run(['fc-match', '-f', '%{file}\n%{family}', family],
                            capture_output=True, text=True, check=False)
    path, _, families = result.stdout.strip().partition('\n')
    if result.returncode != 0 or not path:
        raise FontError(f'no font found for {family!r}')

    def squeezed(name):
        return name.replace(' ', '').lower()
    names = families.split(',')
    if squeezed(family) not in {squeezed(name) for name in names}:
        raise FontError(f'the font {family!r} is not installed (fontconfig offers '
                        f'{names[0]!r} in its place)')
    return path


class Font:
    def __init__(self, path: str):
        try:
            with open(path, 'rb') as f:
                self.data = f.read()
        except OSError as e:
            raise FontError(f'{path}: {e.strerror}')
        self.path = path
        try:
            self._read_tables()
        except (struct.error, IndexError, KeyError) as e:
            raise FontError(f'{path}: not a TrueType font this reader understands ({e})')

    # ---- tables

    def _u16(self, at):
        return struct.unpack_from('>H', self.data, at)[0]

    def _i16(self, at):
        return struct.unpack_from('>h', self.data, at)[0]

    def _u32(self, at):
        return struct.unpack_from('>I', self.data, at)[0]

    def _read_tables(self):
        if self.data[:4] == b'ttcf':
            base = self._u32(12)  # first face of a collection
        else:
            base = 0
        count = self._u16(base + 4)
        self.tables = {}
        for i in range(count):
            rec = base + 12 + 16 * i
            tag = self.data[rec:rec + 4].decode('latin-1')
            self.tables[tag] = (self._u32(rec + 8), self._u32(rec + 12))
        head = self.tables['head'][0]
        self.units_per_em = self._u16(head + 18)
        self.long_loca = self._i16(head + 50) == 1
        self.num_glyphs = self._u16(self.tables['maxp'][0] + 4)
        hhea = self.tables['hhea'][0]
        self.ascent = self._i16(hhea + 4)
        self.descent = self._i16(hhea + 6)
        self.num_hmetrics = self._u16(hhea + 34)
        self._read_cmap()

    def _read_cmap(self):
        cmap = self.tables['cmap'][0]
        n = self._u16(cmap + 2)
        best = None
        for i in range(n):
            platform, encoding, offset = struct.unpack_from('>HHI', self.data, cmap + 4 + 8 * i)
            fmt = self._u16(cmap + offset)
            if platform == 3 and encoding == 10 and fmt == 12:
                best = (0, cmap + offset, fmt)
            elif platform == 3 and encoding == 1 and fmt == 4 and best is None:
                best = (1, cmap + offset, fmt)
        if best is None:
            raise FontError(f'{self.path}: no Unicode character map')
        self.cmap_offset, self.cmap_format = best[1], best[2]

    def glyph_index(self, ch: str) -> int:
        code = ord(ch)
        at = self.cmap_offset
        if self.cmap_format == 12:
            groups = self._u32(at + 12)
            for g in range(groups):
                start, end, first = struct.unpack_from('>III', self.data, at + 16 + 12 * g)
                if start <= code <= end:
                    return first + code - start
            return 0
        segs = self._u16(at + 6) // 2
        ends = at + 14
        starts = ends + 2 * segs + 2
        deltas = starts + 2 * segs
        ranges = deltas + 2 * segs
        for s in range(segs):
            end = self._u16(ends + 2 * s)
            if code > end:
                continue
            start = self._u16(starts + 2 * s)
            if code < start:
                return 0
            delta = self._i16(deltas + 2 * s)
            range_offset = self._u16(ranges + 2 * s)
            if range_offset == 0:
                return (code + delta) & 0xFFFF
            glyph = self._u16(ranges + 2 * s + range_offset + 2 * (code - start))
            return (glyph + delta) & 0xFFFF if glyph else 0
        return 0

    def advance(self, glyph: int) -> int:
        hmtx = self.tables['hmtx'][0]
        i = min(glyph, self.num_hmetrics - 1)
        return self._u16(hmtx + 4 * i)

    def _glyph_range(self, glyph):
        loca = self.tables['loca'][0]
        if self.long_loca:
            a, b = self._u32(loca + 4 * glyph), self._u32(loca + 4 * glyph + 4)
        else:
            a, b = 2 * self._u16(loca + 2 * glyph), 2 * self._u16(loca + 2 * glyph + 2)
        return self.tables['glyf'][0] + a, b - a

    def contours(self, glyph: int, depth: int = 0):
        """The glyph's outline: a list of contours, each a list of (x, y, on_curve)."""
        if depth > 8 or glyph >= self.num_glyphs:
            return []
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        n = self._i16(at)
        if n >= 0:
            return self._simple(at, n)
        return self._composite(at, depth)

    def _simple(self, at, n):
        end_points = [self._u16(at + 10 + 2 * i) for i in range(n)]
        points = end_points[-1] + 1 if n else 0
        p = at + 10 + 2 * n
        p += 2 + self._u16(p)  # instructions
        flags = []
        while len(flags) < points:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                repeat = self.data[p]
                p += 1
                flags.extend([flag] * repeat)
        flags = flags[:points]
        xs, ys = [], []
        for coords, short_bit, same_bit in ((xs, 2, 16), (ys, 4, 32)):
            value = 0
            for flag in flags:
                if flag & short_bit:
                    d = self.data[p]
                    p += 1
                    value += d if flag & same_bit else -d
                elif not flag & same_bit:
                    value += self._i16(p)
                    p += 2
                coords.append(value)
        result, start = [], 0
        for end in end_points:
            result.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return result

    def _composite(self, at, depth):
        p = at + 10
        result = []
        while True:
            flags, glyph = self._u16(p), self._u16(p + 2)
            p += 4
            if flags & 1:
                dx, dy = self._i16(p), self._i16(p + 2)
                p += 4
            else:
                dx, dy = struct.unpack_from('>bb', self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = self._i16(p) / 16384
                p += 2
            elif flags & 0x40:
                a, d = self._i16(p) / 16384, self._i16(p + 2) / 16384
                p += 4
            elif flags & 0x80:
                a, b, c, d = (self._i16(p + 2 * i) / 16384 for i in range(4))
                p += 8
            for contour in self.contours(glyph, depth + 1):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on)
                               for x, y, on in contour])
            if not flags & 0x20:
                break
        return result

    # ---- drawing

    def outline(self, text: str, pixel_size: float, spacing: float = 0.0):
        """Polylines of the laid-out text in pixels (y down, baseline at the ascent),
        and the total advance width."""
        scale = pixel_size / self.units_per_em
        base = self.ascent * scale
        pen = 0.0
        polys = []
        for ch in text:
            glyph = self.glyph_index(ch)
            for contour in self.contours(glyph):
                pts = _flatten(contour)
                polys.append([(pen + x * scale, base - y * scale) for x, y in pts])
            pen += self.advance(glyph) * scale + spacing
        return polys, pen - spacing if text else 0.0

    def render(self, text: str, pixel_size: float, spacing: float = 0.0, samples: int = 1):
        """Rows of coverage counts (0..samples*samples) of the text, sized to fit."""
        polys, width = self.outline(text, pixel_size, spacing)
        height = (self.ascent - self.descent) * pixel_size / self.units_per_em
        w, h = int(width + 2), int(height + 2)
        return fill_polygons(polys, w, h, samples), w, h


def _flatten(contour, steps=8):
    """A closed quadratic contour as a polyline."""
    if not contour:
        return []
    pts = list(contour)
    # Start on an on-curve point (insert an implied one if there is none).
    start = next((i for i, p in enumerate(pts) if p[2]), None)
    if start is None:
        a, b = pts[0], pts[1 % len(pts)]
        pts.insert(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
        start = 0
    pts = pts[start:] + pts[:start]
    out = [(pts[0][0], pts[0][1])]
    n = len(pts)
    i = 1
    current = pts[0]
    while i <= n:
        p = pts[i % n]
        if p[2]:
            out.append((p[0], p[1]))
            current = p
            i += 1
            continue
        nxt = pts[(i + 1) % n]
        if nxt[2]:
            end = nxt
            i += 2
        else:
            end = ((p[0] + nxt[0]) / 2, (p[1] + nxt[1]) / 2, True)
            i += 1
        for s in range(1, steps + 1):
            t = s / steps
            u = 1 - t
            out.append((u * u * current[0] + 2 * u * t * p[0] + t * t * end[0],
                        u * u * current[1] + 2 * u * t * p[1] + t * t * end[1]))
        current = end
    return out


def fill_polygons(polys, width, height, samples=1):
    """Non-zero winding fill sampled on a samples x samples grid per pixel."""
    cover = [[0] * width for _ in range(height)]
    edges = []
    for poly in polys:
        for i in range(len(poly)):
            x0, y0 = poly[i]
            x1, y1 = poly[(i + 1) % len(poly)]
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    for py in range(height):
        for sy in range(samples):
            y = py + (sy + 0.5) / samples
            crossings = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                    crossings.append((x, 1 if y1 > y0 else -1))
            if not crossings:
                continue
            crossings.sort()
            winding = 0
            row = cover[py]
            for k in range(len(crossings) - 1):
                winding += crossings[k][1]
                if winding == 0:
                    continue
                xa, xb = crossings[k][0], crossings[k + 1][0]
                for sx in range(samples):
                    off = (sx + 0.5) / samples
                    first = max(0, math.ceil(xa - off))
                    last = min(width - 1, math.ceil(xb - off) - 1)
                    for px in range(first, last + 1):
                        row[px] += 1
    return cover
