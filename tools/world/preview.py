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
