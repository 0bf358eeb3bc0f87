"""Shared helpers for the character-sheet generators.

A sprite is a grid of palette keys ('.' is transparent).  The generators draw
figures from small material templates: each template character names either a
palette key or a material ramp (dark, base, light); ramps are shaded with the
light coming from the upper left, and every figure gets a clean one-pixel dark
outline.  The scripts write one text source per sheet cell into
assets/pictures/characters/ (or the folder draw_into names), which is what the
build reads.
"""
import os

from generator_cli import PICTURES

OUTLINE = '1'
_out_dir = os.path.join(PICTURES, 'characters')


def draw_into(pictures):
    """Make write() put the cells into pictures/characters."""
    global _out_dir
    _out_dir = os.path.join(pictures, 'characters')

# Material ramps: (dark, base, light).
RAMPS = {
    'skin': ('6', '7', '7'),
    'hair': ('3', '4', '6'),
    'red': ('2', 'r', 's'),
    'blue': ('f', 'h', 'i'),
    'navy': ('1', 'f', 'g'),
    'green': ('c', 'a', '9'),
    'yellow': ('v', '8', 'l'),
    'white': ('m', 'k', 'l'),
    'grey': ('o', 'n', 'm'),
    'stone': ('p', 'n', 'm'),
    'pink': ('q', 't', 'k'),
    'olive': ('d', 'u', '9'),
    'cyan': ('g', 'j', 'k'),
    'teal': ('g', 'b', '9'),
    'orange': ('3', '5', '6'),
    'brown': ('3', '4', '6'),
    'wood': ('3', 'v', '6'),
    'tan': ('4', '6', '7'),
    'magenta': ('2', 'q', 't'),
    'purple': ('2', 'q', 't'),
    'darkblue': ('1', 'f', 'h'),
    'gold': ('v', '8', 'l'),
    'silver': ('o', 'm', 'l'),
    'dark': ('1', 'e', 'p'),
}


class Sprite:
    def __init__(self, w, h, fill='.'):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def copy(self):
        s = Sprite(self.w, self.h)
        s.px = [row[:] for row in self.px]
        return s

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return '.'

    def set(self, x, y, k):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = k

    def paste(self, other, dx=0, dy=0):
        for y in range(other.h):
            for x in range(other.w):
                k = other.px[y][x]
                if k != '.':
                    self.set(x + dx, y + dy, k)
        return self

    def mirrored(self):
        s = Sprite(self.w, self.h)
        s.px = [row[::-1] for row in self.px]
        return s

    def shifted(self, dx, dy):
        s = Sprite(self.w, self.h)
        return s.paste(self, dx, dy)

    def recoloured(self, mapping):
        s = self.copy()
        s.px = [[mapping.get(k, k) for k in row] for row in s.px]
        return s

    def rect(self, x0, y0, x1, y1, k):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, k)
        return self

    def rows(self):
        return [''.join(r) for r in self.px]


def from_template(text, legend, w=None, h=None, outline=OUTLINE, shade=True):
    """Build a sprite from a template.

    text: rows of template characters ('.' or ' ' transparent); legend maps a
    character to a palette key or to a ramp name (shaded automatically).
    A template character that is not in the legend is taken as a palette key.
    """
    lines = [l for l in text.strip('\n').split('\n')]
    h = h or len(lines)
    w = w or max(len(l) for l in lines)
    grid = [[(lines[y][x] if y < len(lines) and x < len(lines[y]) else '.')
             for x in range(w)] for y in range(h)]
    for y in range(h):
        for x in range(w):
            if grid[y][x] == ' ':
                grid[y][x] = '.'
    s = Sprite(w, h)

    def mat(x, y):
        if 0 <= x < w and 0 <= y < h:
            return grid[y][x]
        return '.'
    for y in range(h):
        for x in range(w):
            c = grid[y][x]
            if c == '.':
                continue
            v = legend.get(c, c)
            if v in RAMPS:
                dark, base, light = RAMPS[v]
                if not shade:
                    k = base
                elif mat(x, y + 1) == '.' or mat(x + 1, y) == '.':
                    k = dark
                elif mat(x, y - 1) == '.' or mat(x - 1, y) == '.':
                    k = light
                else:
                    k = base
                s.px[y][x] = k
            else:
                s.px[y][x] = v
    if outline:
        add_outline(s, outline)
    return s


def add_outline(s, key=OUTLINE):
    """Give every transparent pixel next to the figure (4-neighbourhood) the
    outline colour."""
    marks = []
    for y in range(s.h):
        for x in range(s.w):
            if s.px[y][x] != '.':
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if s.get(x + dx, y + dy) not in ('.',):
                    marks.append((x, y))
                    break
    for x, y in marks:
        s.px[y][x] = key
    return s


def write(name, sprite, note, w=None, h=None):
    """Write one sheet cell's text source."""
    if w is not None and (sprite.w, sprite.h) != (w, h):
        raise SystemExit(f'{name}: sprite is {sprite.w}x{sprite.h}, want {w}x{h}')
    os.makedirs(_out_dir, exist_ok=True)
    path = os.path.join(_out_dir, name + '.txt')
    with open(path, 'w', encoding='utf-8') as f:
        for line in note.strip().split('\n'):
            f.write('# ' + line + '\n')
        f.write('# (generated by tools/pictures/art; edit the generator, not this file)\n')
        for r in sprite.rows():
            f.write(r + '\n')


def layer(sprite, part, dx=0, dy=0, line=OUTLINE):
    """Paste part over sprite; where part's edge lies over the figure already
    drawn, draw a one-pixel line so the part stands out (an arm over a body)."""
    if line:
        for y in range(part.h):
            for x in range(part.w):
                if part.px[y][x] != '.':
                    continue
                near = any(part.get(x + a, y + b) != '.' for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if near and sprite.get(x + dx, y + dy) not in ('.', line):
                    sprite.set(x + dx, y + dy, line)
    return sprite.paste(part, dx, dy)


def part(text, legend, shade=True, w=None, h=None):
    """A template without an outline (to be layered and outlined later)."""
    return from_template(text, legend, w=w, h=h, outline=None, shade=shade)


class Grid:
    """A template being drawn with shapes: a grid of template characters."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.c = [['.'] * w for _ in range(h)]

    def put(self, x, y, ch):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.c[y][x] = ch

    def ellipse(self, cx, cy, rx, ry, ch, only=None):
        for y in range(self.h):
            for x in range(self.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    if only is None or self.c[y][x] in only:
                        self.c[y][x] = ch

    def poly(self, pts, ch):
        """Fill a polygon (pixel centres inside)."""
        n = len(pts)
        for y in range(self.h):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(self.w):
                    if a <= x + 0.5 < b:
                        self.c[y][x] = ch

    def line(self, x0, y0, x1, y1, ch):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.put(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, ch)

    def text(self, tpl, dx, dy):
        for y, row in enumerate(tpl.strip('\n').split('\n')):
            for x, ch in enumerate(row):
                if ch != '.':
                    self.put(dx + x, dy + y, ch)

    def template(self):
        return '\n'.join(''.join(r) for r in self.c)
