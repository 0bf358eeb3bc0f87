#!/usr/bin/env python3
"""The picture toolchain of ミルテア: assembles, checks and exports the pictures.

Sources (all under assets/pictures/):
  palette.txt              the one palette; each colour has a one-character key
  characters.manifest      rectangles of the 830x507 character sheet
  characters/<name>.txt    one source per rectangle
  tiles.manifest           rectangles of the 426x640 tile sheet
  tiles/<name>.txt         one source per rectangle
  splash/splash.txt        the 400x150 splash picture (opaque)

A manifest line is   name x y w h mask_x mask_y description...
with "- -" for the mask of a picture copied opaque; '#' starts a comment.  A
source holds exactly h rows of w palette keys ('#' lines are comments); '.' is
transparent and is written black in the colour cell and white in the mask.

Usage:
  pictures.py check [--pictures DIR]
      Checks both sheets and the splash: sources readable, rectangles inside
      their sheet, no two pictures overlapping, every colour cell and its mask
      agreeing pixel for pixel.  Prints each fault as file:line: problem and
      exits with status 1 when there is any.

  pictures.py build [--pictures DIR] --data-dir DIR --generated-dir DIR
      Runs the check, then writes characters.png, tiles.png, splash.png,
      contact-sheet.png and composition.png to the data folder, and
      pictures/sheets_data.cpp (MakeSplashPicture, MakeCharacterSheet,
      MakeTileSheet) and pictures/sheet_cells.h (every manifest row as a
      named cell: character_cells::kHeroShotFire) to the generated folder.

  pictures.py preview [--pictures DIR] --out DIR
      Writes only the PNG pictures (for drawing sessions): quick to rerun, and
      it still writes them when the check finds faults, to show what is wrong.

Every source is written by hand and is the only copy of its picture: to change
a sprite, edit the palette keys of its cell's text file and build; the sheets,
the C++ source and the PNG copies are all made from the text.
"""

from __future__ import annotations

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cellnames  # noqa: E402
import cppgen  # noqa: E402
import pngio  # noqa: E402
import review  # noqa: E402
import sheetlib  # noqa: E402
from sheetlib import PictureError  # noqa: E402

DEFAULT_PICTURES = os.path.normpath(os.path.join(HERE, '..', '..', 'assets', 'pictures'))


def load_all(pictures_dir):
    """Palette, both sheets and the splash; raises PictureError on a bad source."""
    palette = sheetlib.read_palette(os.path.join(pictures_dir, 'palette.txt'))
    sheets = [sheetlib.load_sheet(pictures_dir, info, palette) for info in sheetlib.SHEETS]
    splash = sheetlib.load_splash(pictures_dir, palette)
    return palette, sheets, splash


# The namespace of each sheet's cells in the code, in the order of sheetlib.SHEETS.
CELL_NAMESPACES = ('character_cells', 'tile_cells')


def cells_header(sheets) -> str:
    return cellnames.generate([(namespace, sheet.rows)
                               for namespace, sheet in zip(CELL_NAMESPACES, sheets)])


def check_loaded(palette, sheets) -> list[str]:
    problems = []
    for sheet in sheets:
        problems += sheetlib.check_sheet(sheet, palette)
    try:
        cells_header(sheets)
    except PictureError as e:
        problems.append(str(e))
    return problems


def check(pictures_dir) -> list[str]:
    """All faults found, as 'file:line: problem' messages."""
    try:
        palette, sheets, _ = load_all(pictures_dir)
    except PictureError as e:
        return [str(e)]
    return check_loaded(palette, sheets)


def _fonts():
    """The proportional and fixed-width Gothic fonts for the review texts, if present."""
    try:
        import ttf
        return (ttf.Font(ttf.find_font('IPAPGothic')), ttf.Font(ttf.find_font('IPAGothic')))
    except Exception:  # noqa: BLE001 - the review pictures fall back to the mini font
        return None, None


def write_pngs(out_dir, palette, sheets, splash):
    os.makedirs(out_dir, exist_ok=True)
    characters, tiles = sheets
    pngio.write_png(os.path.join(out_dir, 'characters.png'), characters.image)
    pngio.write_png(os.path.join(out_dir, 'tiles.png'), tiles.image)
    pngio.write_png(os.path.join(out_dir, 'splash.png'), splash)
    pngio.write_png(os.path.join(out_dir, 'contact-sheet.png'),
                    review.contact_sheet(sheets, palette))
    font, fixed = _fonts()
    pngio.write_png(os.path.join(out_dir, 'composition.png'),
                    review.composition(characters.image, tiles.image, font, fixed))


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description='Assemble, check and export the pictures.')
    sub = parser.add_subparsers(dest='command', required=True)
    p_check = sub.add_parser('check', help='check the sources and the sheet layouts')
    p_build = sub.add_parser('build', help='check, then write PNG files and the C++ source')
    p_preview = sub.add_parser('preview', help='write the PNG files only')
    for p in (p_check, p_build, p_preview):
        p.add_argument('--pictures', default=DEFAULT_PICTURES, help='the assets/pictures folder')
    p_build.add_argument('--data-dir', required=True)
    p_build.add_argument('--generated-dir', required=True)
    p_preview.add_argument('--out', required=True)
    args = parser.parse_args(argv)

    try:
        palette, sheets, splash = load_all(args.pictures)
        problems = check_loaded(palette, sheets)
    except PictureError as e:
        palette, problems = None, [str(e)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f'pictures: {len(problems)} problem(s) found', file=sys.stderr)
        if args.command != 'preview' or palette is None:
            return 1
    if args.command == 'check':
        return 0
    if args.command == 'preview':
        write_pngs(args.out, palette, sheets, splash)
        return 0
    source = cppgen.generate([('SplashPicture', splash), ('CharacterSheet', sheets[0].image),
                              ('TileSheet', sheets[1].image)])
    write_text(os.path.join(args.generated_dir, 'pictures', 'sheets_data.cpp'), source)
    write_text(os.path.join(args.generated_dir, 'pictures', 'sheet_cells.h'), cells_header(sheets))
    write_pngs(args.data_dir, palette, sheets, splash)
    return 0


if __name__ == '__main__':
    sys.exit(main())
