#!/usr/bin/env python3
"""Gives a font cut down for the page names of its own.

The IPA Font License lets a derived font be passed on only under a name that
is not the original's, so the page's cut-down fonts are named afresh in every
record of their name table (family, full, unique and PostScript names, in
each language the table has), and say in their description what they were
made from. The glyphs, the hinting and every other table stay as they are.
Needs fontTools: run with the Python that runs pyftsubset.

    font_names.py IN OUT FAMILY JAPANESE_FAMILY POSTSCRIPT_NAME ORIGINAL
"""
import sys

from fontTools.ttLib import TTFont

FAMILY, FULL_NAME, UNIQUE_ID, POSTSCRIPT, DESCRIPTION = 1, 4, 3, 6, 10
# Typographic, compatible-full, CID-findfont and WWS names repeat the family.
REPEATS_FAMILY = (16, 18, 20, 21)
JAPANESE = 0x411


def main() -> int:
    if len(sys.argv) != 7:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    source, out, family, japanese_family, postscript, original = sys.argv[1:]
    font = TTFont(source)
    names = font["name"]
    version = font["head"].fontRevision
    description = (f"{family}: {original} cut down to the characters the ミルテア page draws; "
                   "under the IPA Font License (IPA_Font_License.txt)")
    for record in list(names.names):
        key = (record.platformID, record.platEncID, record.langID)
        if record.nameID in REPEATS_FAMILY:
            names.removeNames(nameID=record.nameID, platformID=key[0], platEncID=key[1], langID=key[2])
            continue
        local = japanese_family if record.platformID == 3 and record.langID == JAPANESE else family
        new = {FAMILY: local, FULL_NAME: local, UNIQUE_ID: f"{family} {version:.2f}", POSTSCRIPT: postscript}
        if record.nameID in new:
            names.setName(new[record.nameID], record.nameID, *key)
        if record.nameID == FAMILY and record.platformID == 3:
            names.setName(description, DESCRIPTION, *key)
    font.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
