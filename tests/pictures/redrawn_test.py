"""The redrawing check: a committed picture source that drifts from its recipe,
one no recipe draws any more and a drawn one left uncommitted are all faults.

Run with: python3 -m unittest discover -s tests/pictures -p "*_test.py"
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'pictures', 'art'))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'pictures'))

import draw_all  # noqa: E402
import ttf  # noqa: E402

DRAWN = {
    'tiles/t000_sky.txt': '# tile 0: plain sky\niiii\niiii\n',
    'tiles.manifest': '# the sheet\nt000_sky 0 0 32 32 - - tile 0\n',
    'splash/splash.txt': '# splash\nii\n',
}


def folder(files):
    root = tempfile.mkdtemp()
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8', newline='') as f:
            f.write(text)
    return root


class CompareTest(unittest.TestCase):
    def test_each_kind_of_drift_is_named(self):
        changed_pixel = dict(DRAWN, **{'tiles/t000_sky.txt': '# tile 0: plain sky\niiii\niiki\n'})
        cases = [
            ('the same bytes', DRAWN, []),
            ('a hand-written input differs', dict(DRAWN, **{'palette.txt': 'mine\n'}), []),
            ('one pixel', changed_pixel, ['tiles/t000_sky.txt:3: differs']),
            ('a comment', dict(DRAWN, **{'splash/splash.txt': '# Splash\nii\n'}),
             ['splash/splash.txt:1: differs']),
            ('line ends only', dict(DRAWN, **{'splash/splash.txt': '# splash\r\nii\r\n'}),
             ['splash/splash.txt:1: differs']),
            ('a stale source', dict(DRAWN, **{'tiles/t001_old.txt': 'x\n'}),
             ['tiles/t001_old.txt: no generator draws it']),
            ('an uncommitted one', {k: v for k, v in DRAWN.items() if k != 'tiles.manifest'},
             ['tiles.manifest: drawn by the generators but not committed']),
        ]
        drawn = folder(dict(DRAWN, **{'palette.txt': 'theirs\n'}))
        self.addCleanup(shutil.rmtree, drawn)
        for what, committed_files, expected in cases:
            with self.subTest(what):
                committed = folder(committed_files)
                self.addCleanup(shutil.rmtree, committed)
                problems = draw_all.compare(committed, drawn, hand_written=('palette.txt',))
                self.assertEqual(len(problems), len(expected), problems)
                for problem, start in zip(problems, expected):
                    self.assertTrue(problem.startswith(os.path.join(committed, start)), problem)


class FontTest(unittest.TestCase):
    @unittest.skipUnless(shutil.which('fc-match'), 'fontconfig is not installed')
    def test_a_missing_face_is_an_error_not_a_stand_in(self):
        # fontconfig answers every name with some face; the logo drawn or a
        # line measured in a stand-in would quietly come out wrong.
        with self.assertRaisesRegex(ttf.FontError, 'is not installed'):
            ttf.find_font('No Such Face Miltea')


if __name__ == '__main__':
    unittest.main()
