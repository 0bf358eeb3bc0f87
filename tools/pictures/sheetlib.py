"""Reading and assembling the game's pictures from their text sources.

The palette (assets/pictures/palette.txt) gives every colour a one-character
key; '.' is transparent.  A manifest lists the rectangles of one sheet, one per
line:

    name x y w h mask_x mask_y description...

with '-' '-' in place of the mask position for a picture copied opaque.  Each
row's pixels live in <sheet folder>/<name>.txt: '#' lines are comments, every
other non-empty line is one pixel row of exactly w keys, exactly h rows.

Assembling a sheet draws every row's colour cell (black where transparent) and,
for masked rows, its mask (black where opaque, white where transparent).
Problems are collected as PictureError messages that name the file and line.
"""

from __future__ import annotations

import os
from dataclasses import dataclass, field

BLACK = 0x000000
WHITE = 0xFFFFFF
TRANSPARENT = '.'


class PictureError(Exception):
    """A fault in a picture source, reported as 'file:line: problem'."""


@dataclass(frozen=True)
class SheetInfo:
    """A sheet's size, its source folder and the areas that start out white."""
    name: str
    width: int
    height: int
    manifest: str          # relative to the pictures folder
    folder: str            # relative to the pictures folder
    white_areas: tuple = ()  # (x, y, w, h): mask ground where nothing is drawn


CHARACTERS = SheetInfo('characters', 830, 507, 'characters.manifest', 'characters',
                       white_areas=((415, 0, 830 - 415, 507),))
TILES = SheetInfo('tiles', 426, 640, 'tiles.manifest', 'tiles',
                  white_areas=((0, 510, 410, 129),))
SHEETS = (CHARACTERS, TILES)

SPLASH_WIDTH, SPLASH_HEIGHT = 400, 150
SPLASH_SOURCE = os.path.join('splash', 'splash.txt')


# ---------------------------------------------------------------- palette

@dataclass
class Palette:
    colours: dict          # key -> 0xRRGGBB (the transparent key is absent)
    names: dict            # key -> name

    def colour(self, key: str) -> int:
        return self.colours[key]


def read_palette(path: str) -> Palette:
    colours, names = {}, {}
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        raise PictureError(f'{path}: cannot read the palette: {getattr(e, "strerror", None) or e}')
    for number, line in enumerate(lines, 1):
        text = line.strip()
        if not text or text.startswith('#'):
            continue
        parts = text.split(None, 2)
        if len(parts) < 2 or len(parts[0]) != 1:
            raise PictureError(f'{path}:{number}: expected "key colour name"')
        key, value = parts[0], parts[1]
        if key in colours or (key == TRANSPARENT and TRANSPARENT in names):
            raise PictureError(f'{path}:{number}: key {key!r} given twice')
        names[key] = parts[2] if len(parts) > 2 else ''
        if key == TRANSPARENT:
            if value != 'none':
                raise PictureError(f'{path}:{number}: the transparent key has no colour')
            continue
        if len(value) != 7 or value[0] != '#':
            raise PictureError(f'{path}:{number}: colour {value!r} is not #rrggbb')
        try:
            colours[key] = int(value[1:], 16)
        except ValueError:
            raise PictureError(f'{path}:{number}: colour {value!r} is not #rrggbb')
    if '0' not in colours or colours['0'] != BLACK:
        raise PictureError(f'{path}: key 0 must be black #000000')
    return Palette(colours, names)


# ---------------------------------------------------------------- manifest

@dataclass
class Row:
    """One manifest rectangle and, once read, its pixel keys."""
    name: str
    x: int
    y: int
    w: int
    h: int
    mask_x: int | None
    mask_y: int | None
    description: str
    where: str                       # 'manifest:line' for messages
    keys: list = field(default_factory=list)   # h strings of w keys

    @property
    def masked(self) -> bool:
        return self.mask_x is not None

    @property
    def rect(self):
        return (self.x, self.y, self.w, self.h)

    @property
    def mask_rect(self):
        return (self.mask_x, self.mask_y, self.w, self.h) if self.masked else None


def _int_field(text, what, where):
    try:
        value = int(text)
    except ValueError:
        raise PictureError(f'{where}: {what} {text!r} is not a whole number')
    return value


def read_manifest(path: str) -> list[Row]:
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        raise PictureError(f'{path}: cannot read the manifest: {getattr(e, "strerror", None) or e}')
    rows, seen = [], {}
    for number, line in enumerate(lines, 1):
        text = line.split('#', 1)[0].strip()
        if not text:
            continue
        where = f'{path}:{number}'
        parts = text.split(None, 7)
        if len(parts) < 7:
            raise PictureError(f'{where}: expected "name x y w h mask_x mask_y description"')
        name = parts[0]
        if not all(c.isalnum() or c in '_-' for c in name):
            raise PictureError(f'{where}: name {name!r} may hold only letters, digits, _ and -')
        if name in seen:
            raise PictureError(f'{where}: name {name!r} already used on line {seen[name]}')
        seen[name] = number
        x, y, w, h = (_int_field(parts[i], ('x', 'y', 'w', 'h')[i - 1], where) for i in range(1, 5))
        if w <= 0 or h <= 0:
            raise PictureError(f'{where}: size {w}x{h} is empty')
        if parts[5] == '-' and parts[6] == '-':
            mx = my = None
        elif parts[5] == '-' or parts[6] == '-':
            raise PictureError(f'{where}: give both mask coordinates or "- -"')
        else:
            mx = _int_field(parts[5], 'mask_x', where)
            my = _int_field(parts[6], 'mask_y', where)
        rows.append(Row(name, x, y, w, h, mx, my,
                        parts[7] if len(parts) > 7 else '', where))
    return rows


def read_source(path: str, w: int, h: int, palette: Palette, opaque: bool) -> list[str]:
    """The h pixel rows of a picture source, each w keys long."""
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        raise PictureError(f'{path}: source file missing')
    except (OSError, UnicodeDecodeError) as e:
        raise PictureError(f'{path}: cannot read: {e}')
    rows = []
    for number, line in enumerate(lines, 1):
        text = line.rstrip('\r\n').rstrip()
        if not text or text.startswith('#'):
            continue
        where = f'{path}:{number}'
        if len(rows) == h:
            raise PictureError(f'{where}: more than {h} pixel rows')
        if len(text) != w:
            raise PictureError(f'{where}: row is {len(text)} pixels long, expected {w}')
        for column, key in enumerate(text):
            if key == TRANSPARENT:
                if opaque:
                    raise PictureError(f'{where}: column {column + 1}: transparent pixel '
                                       f'in an opaque picture')
            elif key not in palette.colours:
                raise PictureError(f'{where}: column {column + 1}: {key!r} is not a palette key')
        rows.append(text)
    if len(rows) != h:
        raise PictureError(f'{path}: {len(rows)} pixel rows, expected {h}')
    return rows


# ---------------------------------------------------------------- images

class Image:
    """A plain 0xRRGGBB raster."""

    def __init__(self, width: int, height: int, fill: int = BLACK):
        self.width, self.height = width, height
        self.pixels = [fill] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, colour):
        self.pixels[y * self.width + x] = colour

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        for yy in range(y0, y1):
            base = yy * self.width
            self.pixels[base + x0:base + x1] = [colour] * max(0, x1 - x0)

    def crop(self, x, y, w, h) -> 'Image':
        out = Image(w, h)
        for yy in range(h):
            base = (y + yy) * self.width + x
            out.pixels[yy * w:(yy + 1) * w] = self.pixels[base:base + w]
        return out

    def blit(self, dx, dy, src: 'Image', sx=0, sy=0, w=None, h=None, op='copy'):
        """A clipped raster copy: 'copy', 'and' or 'or', like the game's BitBlt."""
        w = src.width if w is None else w
        h = src.height if h is None else h
        for yy in range(h):
            ty, fy = dy + yy, sy + yy
            if not (0 <= ty < self.height and 0 <= fy < src.height):
                continue
            for xx in range(w):
                tx, fx = dx + xx, sx + xx
                if not (0 <= tx < self.width and 0 <= fx < src.width):
                    continue
                s = src.pixels[fy * src.width + fx]
                i = ty * self.width + tx
                if op == 'copy':
                    self.pixels[i] = s
                elif op == 'and':
                    self.pixels[i] &= s
                else:
                    self.pixels[i] |= s


def inside(rect, width, height) -> bool:
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def overlap(a, b) -> bool:
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


# ---------------------------------------------------------------- sheets

@dataclass
class Sheet:
    info: SheetInfo
    rows: list
    image: Image


def load_rows(pictures_dir: str, info: SheetInfo, palette: Palette) -> list[Row]:
    """Reads a sheet's manifest and every row's source; checks rectangles lie inside."""
    manifest = os.path.join(pictures_dir, info.manifest)
    rows = read_manifest(manifest)
    for row in rows:
        for what, rect in (('rectangle', row.rect), ('mask rectangle', row.mask_rect)):
            if rect is not None and not inside(rect, info.width, info.height):
                raise PictureError(
                    f'{row.where}: {row.name}: {what} {rect[2]}x{rect[3]} at ({rect[0]},{rect[1]}) '
                    f'lies outside the {info.width}x{info.height} {info.name} sheet')
        path = os.path.join(pictures_dir, info.folder, row.name + '.txt')
        row.keys = read_source(path, row.w, row.h, palette, opaque=not row.masked)
    return rows


def colour_cell(row: Row, palette: Palette) -> Image:
    img = Image(row.w, row.h)
    for y, line in enumerate(row.keys):
        for x, key in enumerate(line):
            img.pixels[y * row.w + x] = BLACK if key == TRANSPARENT else palette.colours[key]
    return img


def mask_cell(row: Row) -> Image:
    img = Image(row.w, row.h)
    for y, line in enumerate(row.keys):
        for x, key in enumerate(line):
            img.pixels[y * row.w + x] = WHITE if key == TRANSPARENT else BLACK
    return img


def assemble(info: SheetInfo, rows: list[Row], palette: Palette) -> Image:
    image = Image(info.width, info.height, BLACK)
    for area in info.white_areas:
        image.fill(*area, WHITE)
    for row in rows:
        image.blit(row.x, row.y, colour_cell(row, palette))
        if row.masked:
            image.blit(row.mask_x, row.mask_y, mask_cell(row))
    return image


def load_sheet(pictures_dir: str, info: SheetInfo, palette: Palette) -> Sheet:
    rows = load_rows(pictures_dir, info, palette)
    return Sheet(info, rows, assemble(info, rows, palette))


def load_splash(pictures_dir: str, palette: Palette) -> Image:
    path = os.path.join(pictures_dir, SPLASH_SOURCE)
    keys = read_source(path, SPLASH_WIDTH, SPLASH_HEIGHT, palette, opaque=True)
    img = Image(SPLASH_WIDTH, SPLASH_HEIGHT)
    for y, line in enumerate(keys):
        for x, key in enumerate(line):
            img.pixels[y * SPLASH_WIDTH + x] = palette.colours[key]
    return img


# ---------------------------------------------------------------- checker

def check_sheet(sheet: Sheet, palette: Palette) -> list[str]:
    """Every fault of a sheet's layout, as messages; an empty list means it is sound.

    Rectangles lie inside the sheet; no two pictures overlap (colour cells
    against colour cells and masks; two rows may share one mask rectangle when
    their masks are the same); and on the assembled sheet every colour cell and
    its mask agree pixel for pixel with the source."""
    info, rows, image = sheet.info, sheet.rows, sheet.image
    problems = []
    for row in rows:
        for what, rect in (('rectangle', row.rect), ('mask rectangle', row.mask_rect)):
            if rect is not None and not inside(rect, info.width, info.height):
                problems.append(f'{row.where}: {row.name}: {what} lies outside the sheet')
    if problems:
        return problems

    # Every colour cell and mask rectangle, labelled by the row it belongs to.
    areas = []
    for row in rows:
        areas.append(('colour cell', row.rect, row))
        if row.masked:
            areas.append(('mask', row.mask_rect, row))
    for i in range(len(areas)):
        kind_a, rect_a, row_a = areas[i]
        for j in range(i + 1, len(areas)):
            kind_b, rect_b, row_b = areas[j]
            if not overlap(rect_a, rect_b):
                continue
            if kind_a == kind_b == 'mask' and rect_a == rect_b and row_a is not row_b:
                if _silhouette(row_a.keys) == _silhouette(row_b.keys):
                    continue
                problems.append(f'{row_b.where}: {row_b.name}: shares the mask at '
                                f'({rect_a[0]},{rect_a[1]}) with {row_a.name} '
                                f'({row_a.where}) but the silhouettes differ')
                continue
            if (kind_a == kind_b == 'colour cell' and rect_a == rect_b
                    and row_a.keys == row_b.keys):
                continue  # the same picture listed twice
            problems.append(f'{row_b.where}: {row_b.name}: {kind_b} {_fmt(rect_b)} overlaps '
                            f'the {kind_a} of {row_a.name} {_fmt(rect_a)} ({row_a.where})')

    # The assembled sheet must hold exactly what each source says.
    for row in rows:
        bad = _first_difference(image, row.x, row.y, colour_cell(row, palette))
        if bad:
            problems.append(f'{row.where}: {row.name}: colour cell differs from its source '
                            f'at ({bad[0]},{bad[1]})')
        if row.masked:
            bad = _first_difference(image, row.mask_x, row.mask_y, mask_cell(row))
            if bad:
                problems.append(f'{row.where}: {row.name}: mask differs from the silhouette '
                                f'of its picture at ({bad[0]},{bad[1]})')
            bad = _mask_disagreement(image, row)
            if bad:
                problems.append(f'{row.where}: {row.name}: colour and mask disagree at '
                                f'({bad[0]},{bad[1]})')
    return problems


def _fmt(rect):
    return f'{rect[2]}x{rect[3]} at ({rect[0]},{rect[1]})'


def _silhouette(keys):
    return [''.join('.' if k == TRANSPARENT else '#' for k in line) for line in keys]


def _first_difference(image: Image, x0, y0, cell: Image):
    for y in range(cell.height):
        for x in range(cell.width):
            if image.get(x0 + x, y0 + y) != cell.pixels[y * cell.width + x]:
                return (x0 + x, y0 + y)
    return None


def _mask_disagreement(image: Image, row: Row):
    """A colour cell and its mask on the sheet: the mask is pure black or white,
    and where it is white the colour is black (so OR adds nothing there)."""
    for y in range(row.h):
        for x in range(row.w):
            m = image.get(row.mask_x + x, row.mask_y + y)
            c = image.get(row.x + x, row.y + y)
            if m not in (BLACK, WHITE) or (m == WHITE and c != BLACK):
                return (row.x + x, row.y + y)
    return None
