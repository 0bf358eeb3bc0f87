#!/usr/bin/env python3
"""The page's two fonts: the IPA Gothic faces cut down to the characters the
game draws, under names of their own.

The game draws the lines of its two message files (CP932, decoded by its own
table, made from Python's codec: tools/text/cp932_table.py), the words of
its menus and captions (the words tables, UTF-8 string literals), the names
of keys and numbers (printable ASCII), and U+30FB for a byte it cannot
decode. Those characters are read here from the files themselves, so a
changed message file brings its own glyphs; every other glyph goes. The
hinting, the layout tables and the outline of the missing-glyph box stay, so
FreeType draws every kept glyph exactly as from the whole font. A font so
changed may not carry the original's name (the IPA Font License), so each
is named afresh, in its name table (tools/web/font_names.py) and in its file
name.

    subset_fonts.py --pyftsubset PATH --messages KAIWA... --words WORDS_CPP...
                    OUT_FOLDER IPAG_TTF IPAGP_TTF
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The source file's name -> the page's file, its family in English and in
# Japanese, its PostScript name and the original's name.
PAGE_FONTS = {
    "ipag.ttf": ("miltea-gothic.ttf", "Miltea Gothic", "ミルテア ゴシック", "MilteaGothic", "IPA Gothic"),
    "ipagp.ttf": ("miltea-pgothic.ttf", "Miltea PGothic", "ミルテア Pゴシック", "MilteaPGothic", "IPA P Gothic"),
}


# A C++ string literal, escapes and all (the words are written plainly).
STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
UNDECODABLE = 0x30FB  # what the game shows for a byte it cannot decode


def drawn_code_points(message_files: list[str], words_files: list[str]) -> set[int]:
    points = set(range(0x20, 0x7F))
    for path in message_files:
        with open(path, "rb") as f:
            text = f.read().decode("cp932", errors="replace")
        points.update(ord(c) for c in text if c >= " " and c != "\ufffd")
    for path in words_files:
        with open(path, encoding="utf-8") as f:
            for literal in STRING_LITERAL.findall(f.read()):
                points.update(ord(c) for c in literal if c >= " ")
    points.add(UNDECODABLE)
    return points


def fonttools_python(pyftsubset: str) -> str:
    """The Python that runs pyftsubset, which has fontTools (the one running
    this script may not)."""
    path = shutil.which(pyftsubset) or pyftsubset
    with open(path, "rb") as script:
        first = script.readline().decode(errors="replace")
    if not first.startswith("#!"):
        return sys.executable
    words = first[2:].split()
    if words and os.path.basename(words[0]) == "env" and len(words) > 1:
        return shutil.which(words[1]) or sys.executable
    return words[0] if words else sys.executable


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pyftsubset", default="pyftsubset")
    parser.add_argument("--messages", nargs="+", default=[], help="the message files (CP932)")
    parser.add_argument("--words", nargs="+", default=[], help="the words tables (C++, UTF-8)")
    parser.add_argument("out_folder")
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out_folder, exist_ok=True)
    python = fonttools_python(args.pyftsubset)
    namer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "font_names.py")
    with tempfile.TemporaryDirectory() as work:
        unicodes = os.path.join(work, "unicodes.txt")
        with open(unicodes, "w") as out:
            out.write("\n".join(f"U+{p:04X}" for p in sorted(drawn_code_points(args.messages, args.words))) + "\n")
        for font in args.fonts:
            name = os.path.basename(font)
            if name not in PAGE_FONTS:
                print(f"subset_fonts.py: {font} is not one of {', '.join(PAGE_FONTS)}", file=sys.stderr)
                return 2
            file_name, family, japanese_family, postscript, original = PAGE_FONTS[name]
            cut = os.path.join(work, name)
            subprocess.run([args.pyftsubset, font, f"--unicodes-file={unicodes}", f"--output-file={cut}",
                            "--layout-features=*", "--notdef-outline", "--name-IDs=*", "--name-languages=*",
                            "--name-legacy"], check=True)
            subprocess.run([python, namer, cut, os.path.join(args.out_folder, file_name), family, japanese_family,
                            postscript, original], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
