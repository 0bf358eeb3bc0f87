#!/usr/bin/env python3
"""The page's two fonts cut down to the characters a message file can hold.

The game decodes its texts as CP932 (its own table, made from Python's
codec: tools/text/cp932_table.py), so every character CP932 has, JIS X 0208
and the NEC and IBM rows, is kept; anything else in the fonts (other scripts,
variant forms) cannot be shown and goes. The hinting, the layout tables and
the outline of the missing-glyph box stay, so FreeType draws every kept
glyph exactly as from the whole font.

    subset_fonts.py --pyftsubset PATH OUT_FOLDER FONT...
"""
import argparse
import os
import subprocess
import sys
import tempfile


def cp932_code_points() -> set[int]:
    points = set()
    for byte in range(0x100):
        try:
            points.add(ord(bytes([byte]).decode("cp932")))
        except UnicodeDecodeError:
            pass
    for lead in list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD)):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            try:
                text = bytes([lead, trail]).decode("cp932")
            except UnicodeDecodeError:
                continue
            points.update(ord(c) for c in text)
    points.add(0x30FB)  # what the game shows for a byte it cannot decode
    return points


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pyftsubset", default="pyftsubset")
    parser.add_argument("out_folder")
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out_folder, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as unicodes:
        unicodes.write("\n".join(f"U+{p:04X}" for p in sorted(cp932_code_points())) + "\n")
    try:
        for font in args.fonts:
            out = os.path.join(args.out_folder, os.path.basename(font))
            subprocess.run([args.pyftsubset, font, f"--unicodes-file={unicodes.name}", f"--output-file={out}",
                            "--layout-features=*", "--notdef-outline", "--name-IDs=*", "--name-languages=*",
                            "--name-legacy"], check=True)
    finally:
        os.unlink(unicodes.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
