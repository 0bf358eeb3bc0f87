"""Writing plain 8-bit RGB PNG files for review."""

from __future__ import annotations

import struct
import zlib


def _chunk(kind: bytes, data: bytes) -> bytes:
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', crc)


def encode_png(width: int, height: int, pixels) -> bytes:
    """PNG bytes of a width x height raster of 0xRRGGBB values, row by row."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        row = pixels[y * width:(y + 1) * width]
        for p in row:
            raw += bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', header)
            + _chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + _chunk(b'IEND', b''))


def write_png(path: str, image) -> None:
    data = encode_png(image.width, image.height, image.pixels)
    with open(path, 'wb') as f:
        f.write(data)

