"""A picture of the world for review, drawn from the tile sheet PNG that the
picture toolchain writes (build/data/tiles.png)."""

import struct
import zlib

import mapfile


def read_png(path):
    """(width, height, pixels as 0xRRGGBB, row by row) of an 8-bit RGB or RGBA
    PNG without interlacing."""
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, header = 8, b"", None
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        raise ValueError(f"{path}: no PNG header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA PNG without interlacing is read")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    pixels, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels += [(line[i] << 16) | (line[i + 1] << 8) | line[i + 2] for i in range(0, stride, step)]
        previous = line
    return width, height, pixels


def draw(world, tiles_png, rooms, scale):
    """The given rooms ((x, y) list, laid out as in the world) at 1/scale
    size, with a grey line between rooms and a mark on every spawn cell.
    Returns (width, height, pixels)."""
    sheet_w, sheet_h, sheet = read_png(tiles_png)
    xs = sorted({x for x, _ in rooms})
    ys = sorted({y for _, y in rooms})
    room_w, room_h = 512 // scale, 320 // scale
    width, height = len(xs) * (room_w + 1) - 1, len(ys) * (room_h + 1) - 1
    out = [0x808080] * (width * height)
    for x, y in rooms:
        left, top = xs.index(x) * (room_w + 1), ys.index(y) * (room_h + 1)
        for py in range(room_h):
            for px in range(room_w):
                wx, wy = px * scale, py * scale
                col, row = wx // 32, wy // 32
                t = world.tile(x, y, col, row)
                sx, sy = 32 * (t % 32) + wx % 32, 32 * (t // 32) + wy % 32
                colour = sheet[sy * sheet_w + sx] if sx < sheet_w and sy < sheet_h else 0
                u = world.spawn(x, y, col, row)
                if u and 8 <= wx % 32 < 24 and 8 <= wy % 32 < 24:
                    colour = 0xFF00FF if u == mapfile.STORY_TRIGGER else 0xFFFF00 if u in mapfile.ITEM_SPAWNS else 0xFF4000
                out[(top + py) * width + left + px] = colour
    return width, height, out


# -- the whole world with its creatures --------------------------------------

def sprite(kind, direction=0):
    """The pieces of a creature's picture: (dx, dy, width, height, colour x,
    colour y, mask x, mask y), as the game draws it facing `direction`
    (0 left, 1 right); none for kinds without a picture."""
    if 1 <= kind <= 12:
        return [(0, 0, 32, 32, (kind - 1) * 32, 64, (kind - 1) * 32 + 415, 64)]
    if 13 <= kind <= 24:
        return [(0, 0, 32, 32, (kind - 13) * 32, 96, (kind - 13) * 32 + 416, 96)]
    if 25 <= kind <= 27:
        return [(0, 0, 32, 32, (kind - 25) * 32, 32, (kind - 25) * 32 + 416, 32)]
    if 33 <= kind <= 56 and kind != 38:
        base = 33 if kind <= 44 else 45
        group, row = (kind - base) % 3, (kind - base) // 3
        x, y = 128 * group + 64 * direction, (128 if kind <= 44 else 256) + 32 * row
        return [(0, 0, 32, 32, x, y, x + 416, y)]
    if 57 <= kind <= 60:
        return [(0, 0, 32, 32, 256 + 32 * (kind - 57), 160, 672 + 32 * (kind - 57), 160)]
    if kind == 28:
        return [(0, 0, 32, 32, 320 + 32 * direction, 96, 736 + 32 * direction, 96)]
    if kind == 29:
        return [(0, 0, 48, 33, 147 * direction, 384, 416 + 147 * direction, 384)]
    if kind == 30:
        return [(0, 0, 64, 48, 0, 458, 416, 458)]
    if kind == 31:
        return [(0, 0, 57, 41, 3 + 193 * direction, 417, 419 + 193 * direction, 417)]
    if kind == 32:
        return [(0, 0, 57, 41, 67 + 65 * direction, 417, 483 + 65 * direction, 417)]
    if kind == 70:
        return [(-16, 22, 63, 33, 71, 469, 487, 469),
                (0, 0, 32, 32, 128 + 96 * direction, 64, 543 + 96 * direction, 64)]
    return []


def figures(world, fights):
    """{room: [(kind, x, y, direction)]} in slot order: what the world's
    spawn layer puts in each room, with the slots that `fights` names
    ({room: {slot: (kind, x, y)}}) holding the fight's figures instead."""
    result = {}
    for x in range(mapfile.ROOMS_X):
        for y in range(mapfile.ROOMS_Y):
            slots = [(kind_of(world.spawn(x, y, c, r)), 32 * c, 32 * r, (c + r) % 2)
                     for c, r in mapfile.room_cells() if mapfile.is_creature_spawn(world.spawn(x, y, c, r))]
            for slot, (kind, px, py) in sorted(fights.get((x, y), {}).items()):
                while len(slots) <= slot:
                    slots.append((0, 0, 0, 0))
                slots[slot] = (kind, px, py, 0)
            if slots:
                result[(x, y)] = slots
    return result


def kind_of(code):
    for first, last, minus in ((14, 25, 13), (46, 57, 33), (78, 85, 53), (110, 121, 77), (142, 157, 97)):
        if first <= code <= last:
            return code - minus
    return 0


def draw_world(world, tiles_png, characters_png, rooms, scale, fights=None):
    """The rooms at 1/scale size as the player sees them: tiles from the
    tile sheet, and the creatures of figures() from the character sheet,
    each pixel taken from the middle of the scale x scale block it stands
    for.  Returns (width, height, pixels)."""
    sheet_w, sheet_h, sheet = read_png(tiles_png)
    chars_w, chars_h, chars = read_png(characters_png)
    placed = figures(world, fights or {})
    xs = sorted({x for x, _ in rooms})
    ys = sorted({y for _, y in rooms})
    room_w, room_h = 512 // scale, 320 // scale
    width, height = len(xs) * (room_w + 1) - 1, len(ys) * (room_h + 1) - 1
    out = [0x404040] * (width * height)
    half = scale // 2
    for x, y in rooms:
        left, top = xs.index(x) * (room_w + 1), ys.index(y) * (room_h + 1)
        pieces = []
        for kind, px, py, direction in placed.get((x, y), []):
            for dx, dy, w, h, cx, cy, mx, my in sprite(kind, direction):
                pieces.append((px + dx, py + dy, w, h, cx, cy, mx, my))
        for oy in range(room_h):
            for ox in range(room_w):
                wx, wy = ox * scale + half, oy * scale + half
                t = world.tile(x, y, wx // 32, wy // 32)
                sx, sy = 32 * (t % 32) + wx % 32, 32 * (t // 32) + wy % 32
                colour = sheet[sy * sheet_w + sx] if sx < sheet_w and sy < sheet_h else 0
                for px, py, w, h, cx, cy, mx, my in pieces:
                    if px <= wx < px + w and py <= wy < py + h:
                        u, v = wx - px, wy - py
                        if mx + u < chars_w and my + v < chars_h and chars[(my + v) * chars_w + mx + u] == 0:
                            colour = chars[(cy + v) * chars_w + cx + u]
                out[(top + oy) * width + left + ox] = colour
    return width, height, out
