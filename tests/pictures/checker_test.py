"""The picture checker on tiny faulty sheets: it must catch every kind of fault.

Run with: python3 -m unittest discover -s tests/pictures -p "*_test.py"
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'pictures'))

import pictures  # noqa: E402
import sheetlib  # noqa: E402
from sheetlib import PictureError, SheetInfo  # noqa: E402

PALETTE = """\
.  none     transparent
0  #000000  black
a  #6abe30  green
r  #ac3232  red
"""
# A 4x3 sprite and its silhouette twin in another colour.
GEM = ['.aa.', 'aaaa', '.aa.']
BALL = ['.rr.', 'rrrr', '.rr.']
SQUARE = ['aaaa', 'aaaa', 'aaaa']
TINY = SheetInfo('tiny', 16, 8, 'tiny.manifest', 'tiny', white_areas=((8, 0, 8, 8),))


class Fixture:
    """A pictures folder holding a palette and one tiny sheet."""

    def __init__(self, manifest, sources):
        self.dir = tempfile.mkdtemp()
        self.write('palette.txt', PALETTE)
        self.write('tiny.manifest', manifest)
        for name, rows in sources.items():
            self.write(f'tiny/{name}.txt', rows if isinstance(rows, str) else '\n'.join(rows) + '\n')

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)

    def check(self):
        palette = sheetlib.read_palette(os.path.join(self.dir, 'palette.txt'))
        sheet = sheetlib.load_sheet(self.dir, TINY, palette)
        return sheet, palette, sheetlib.check_sheet(sheet, palette)

    def close(self):
        shutil.rmtree(self.dir)


class CheckerTest(unittest.TestCase):
    def run_fixture(self, manifest, sources):
        fixture = Fixture(manifest, sources)
        self.addCleanup(fixture.close)
        return fixture

    def test_sound_layouts_pass(self):
        cases = {
            'masked and opaque side by side': ('gem 0 0 4 3 8 0 a gem\nsq 4 0 4 3 - - square\n',
                                               {'gem': GEM, 'sq': SQUARE}),
            'two pictures share one mask of the same silhouette':
                ('gem 0 0 4 3 8 0 gem\nball 0 4 4 3 8 0 ball, the gem\'s mask\n',
                 {'gem': GEM, 'ball': BALL}),
            'comments and blank lines': ('# a comment\n\ngem 0 0 4 3 8 0 gem  # trailing\n',
                                         {'gem': ['# drawn by hand', ''] + GEM}),
            'an empty manifest': ('# nothing yet\n', {}),
        }
        for label, (manifest, sources) in cases.items():
            with self.subTest(label):
                _, _, problems = self.run_fixture(manifest, sources).check()
                self.assertEqual(problems, [])

    def test_layout_faults_are_reported(self):
        cases = {
            'colour cells overlap': ('gem 0 0 4 3 8 0 gem\nsq 2 1 4 3 - - square\n',
                                     {'gem': GEM, 'sq': SQUARE}, 'overlaps the colour cell of gem'),
            'a colour cell over another mask': ('gem 0 0 4 3 8 0 gem\nsq 9 1 4 3 - - square\n',
                                                {'gem': GEM, 'sq': SQUARE}, 'overlaps the mask of gem'),
            'masks partly overlap': ('gem 0 0 4 3 8 0 gem\nball 0 4 4 3 9 1 ball\n',
                                     {'gem': GEM, 'ball': BALL}, 'overlaps the mask of gem'),
            'a shared mask with another silhouette':
                ('gem 0 0 4 3 8 0 gem\nsq 0 4 4 3 8 0 square\n',
                 {'gem': GEM, 'sq': ['.aaa', 'aaaa', 'aaaa']}, 'silhouettes differ'),
            'a mask over its own colour cell': ('gem 0 0 4 3 2 0 gem\n', {'gem': GEM},
                                                'overlaps the colour cell of gem'),
        }
        for label, (manifest, sources, expected) in cases.items():
            with self.subTest(label):
                _, _, problems = self.run_fixture(manifest, sources).check()
                self.assertTrue(any(expected in p for p in problems), problems)
                self.assertTrue(all('tiny.manifest:' in p for p in problems), problems)

    def test_colour_and_mask_disagreement_on_the_sheet(self):
        # A sheet whose mask was spoilt after assembling (as a stray copy would):
        # a white mask pixel under a coloured one, and a black one under a hole.
        fixture = self.run_fixture('gem 0 0 4 3 8 0 gem\n', {'gem': GEM})
        sheet, palette, problems = fixture.check()
        self.assertEqual(problems, [])
        sheet.image.set(8 + 1, 1, sheetlib.WHITE)
        problems = sheetlib.check_sheet(sheet, palette)
        self.assertTrue(any('colour and mask disagree at (1,1)' in p for p in problems), problems)
        sheet.image.set(8 + 1, 1, sheetlib.BLACK)
        sheet.image.set(8 + 0, 0, sheetlib.BLACK)
        problems = sheetlib.check_sheet(sheet, palette)
        self.assertTrue(any('mask differs from the silhouette of its picture at (8,0)' in p
                            for p in problems), problems)

    def test_source_faults_name_file_and_line(self):
        cases = {
            'a short row': ({'gem': ['.aa.', 'aaa', '.aa.']}, 'gem.txt:2: row is 3 pixels long, expected 4'),
            'a long row': ({'gem': ['.aa.', 'aaaaa', '.aa.']}, 'gem.txt:2: row is 5 pixels long'),
            'too few rows': ({'gem': ['.aa.', 'aaaa']}, 'gem.txt: 2 pixel rows, expected 3'),
            'too many rows': ({'gem': GEM + ['aaaa']}, 'gem.txt:4: more than 3 pixel rows'),
            'a key not in the palette': ({'gem': ['.aa.', 'aZaa', '.aa.']},
                                         "gem.txt:2: column 2: 'Z' is not a palette key"),
            'a missing source': ({}, 'gem.txt: source file missing'),
        }
        for label, (sources, expected) in cases.items():
            with self.subTest(label):
                fixture = self.run_fixture('gem 0 0 4 3 8 0 gem\n', sources)
                with self.assertRaises(PictureError) as caught:
                    fixture.check()
                self.assertIn(expected, str(caught.exception))

    def test_manifest_faults_name_file_and_line(self):
        cases = {
            'outside the sheet': ('sq 14 0 4 3 - - square\n', 'tiny.manifest:1: sq: rectangle 4x3 at (14,0) lies outside'),
            'mask outside the sheet': ('\ngem 0 0 4 3 14 6 gem\n', 'tiny.manifest:2: gem: mask rectangle'),
            'transparency in an opaque picture': ('gem 0 0 4 3 - - gem\n',
                                                  'gem.txt:1: column 1: transparent pixel in an opaque picture'),
            'half a mask position': ('gem 0 0 4 3 8 - gem\n', 'tiny.manifest:1: give both mask coordinates'),
            'a word for a number': ('gem 0 zero 4 3 8 0 gem\n', "tiny.manifest:1: y 'zero' is not a whole number"),
            'a name used twice': ('gem 0 0 4 3 8 0 gem\ngem 0 4 4 3 8 4 gem\n', "tiny.manifest:2: name 'gem' already used on line 1"),
            'too few fields': ('gem 0 0 4 3\n', 'tiny.manifest:1: expected "name x y w h'),
        }
        for label, (manifest, expected) in cases.items():
            with self.subTest(label):
                fixture = self.run_fixture(manifest, {'gem': GEM, 'sq': SQUARE})
                with self.assertRaises(PictureError) as caught:
                    fixture.check()
                self.assertIn(expected, str(caught.exception))


class CommandTest(unittest.TestCase):
    def test_check_command_fails_with_the_message(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        with open(os.path.join(folder, 'palette.txt'), 'w', encoding='utf-8') as f:
            f.write(PALETTE)
        problems = pictures.check(folder)
        self.assertEqual(len(problems), 1)
        self.assertIn('characters.manifest: cannot read the manifest', problems[0])


if __name__ == '__main__':
    unittest.main()
