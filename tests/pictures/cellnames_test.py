"""The header that names the sheets' cells for the code: one constant a manifest
row, named in the code's style, and a fault where two rows would share a name.

Run with: python3 -m unittest discover -s tests/pictures -p "*_test.py"
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'pictures'))

import cellnames  # noqa: E402
import pictures  # noqa: E402
import sheetlib  # noqa: E402
from checker_test import GEM, SQUARE, Fixture  # noqa: E402
from sheetlib import PictureError  # noqa: E402


def rows_of(manifest):
    folder = tempfile.mkdtemp()
    try:
        path = os.path.join(folder, 'tiny.manifest')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(manifest)
        return sheetlib.read_manifest(path)
    finally:
        shutil.rmtree(folder)


class CellNamesTest(unittest.TestCase):
    def test_manifest_names_in_the_codes_style(self):
        for name, constant in [('hero_shot_fire', 'kHeroShotFire'), ('girl_pink_0', 'kGirlPink0'),
                               ('t000_sky', 'kT000Sky'), ('blob-darkblue', 'kBlobDarkblue'),
                               ('wcat__lid_', 'kWcatLid'), ('gem', 'kGem')]:
            with self.subTest(name):
                self.assertEqual(cellnames.constant_name(name), constant)

    def test_every_row_becomes_one_cell_of_its_sheets_namespace(self):
        header = cellnames.generate([
            ('character_cells', rows_of('gem 1 2 4 3 9 2 a gem\nsquare 5 0 4 3 - - copied opaque \\\n')),
            ('tile_cells', rows_of('gem 0 4 4 3 - -\n')),
        ])
        self.assertIn('#include "pictures/sheet_cell.h"', header)
        characters, tiles = header.split('namespace miltea::tile_cells {')
        self.assertIn('inline constexpr SheetCell kGem{1, 2, 4, 3, 9, 2};  // a gem\n', characters)
        # An opaque cell has no mask; a comment never runs on into the next line.
        self.assertIn('inline constexpr SheetCell kSquare{5, 0, 4, 3, -1, -1};  // copied opaque /\n',
                      characters)
        self.assertIn('inline constexpr SheetCell kGem{0, 4, 4, 3, -1, -1};\n', tiles)
        self.assertEqual(header.count('inline constexpr'), 3)

    def test_rows_that_would_share_a_name_are_faults(self):
        cases = {
            'two spellings of one name': ('gem_a 0 0 4 3 - -\ngem-a 4 0 4 3 - -\n',
                                          "tiny.manifest:2: name 'gem-a' is kGemA in the code, as 'gem_a' is"),
            'a doubled underscore': ('gem_a 0 0 4 3 - -\n# between\ngem__a 4 0 4 3 - -\n',
                                     "tiny.manifest:3: name 'gem__a' is kGemA"),
            'a name of underscores only': ('__ 0 0 4 3 - -\n', "tiny.manifest:1: name '__' gives the code no name"),
        }
        for label, (manifest, expected) in cases.items():
            with self.subTest(label):
                with self.assertRaises(PictureError) as caught:
                    cellnames.generate([('tile_cells', rows_of(manifest))])
                self.assertIn(expected, str(caught.exception))

    def test_the_picture_check_reports_a_clash(self):
        fixture = Fixture('sq_a 0 0 4 3 - - square\nsq-a 4 0 4 3 - - square\n', {'sq_a': SQUARE, 'sq-a': SQUARE})
        self.addCleanup(fixture.close)
        sheet, palette, problems = fixture.check()
        self.assertEqual(problems, [])
        problems = pictures.check_loaded(palette, [sheet])
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("name 'sq-a' is kSqA in the code", problems[0])
        clean = Fixture('gem 0 0 4 3 8 0 gem\n', {'gem': GEM})
        self.addCleanup(clean.close)
        sheet, palette, _ = clean.check()
        self.assertEqual(pictures.check_loaded(palette, [sheet]), [])


if __name__ == '__main__':
    unittest.main()
