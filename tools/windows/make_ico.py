#!/usr/bin/env python3
"""Packs PNG pictures of one icon at several sizes into a Windows .ico file.

    make_ico.py OUT.ico IN-16.png IN-32.png ...

Windows Vista and later read PNG pictures inside an .ico as they are, so
each picture goes in unchanged, with the alpha it was drawn with.
"""
import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"make_ico.py: {name} is {width}x{height}; an icon picture is square, at most 256")
    return width


def main(args):
    if len(args) < 2:
        sys.exit("usage: make_ico.py OUT.ico PICTURE.png...")
    out, names = args[0], args[1:]
    pictures = []
    for name in names:
        with open(name, "rb") as f:
            data = f.read()
        pictures.append((png_size(data, name), data))
    pictures.sort(key=lambda p: p[0])
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, bodies = b"", b""
    for size, data in pictures:
        side = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + bodies)


if __name__ == "__main__":
    main(sys.argv[1:])
