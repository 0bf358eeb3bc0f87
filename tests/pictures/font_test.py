"""The font lookup shared by the message measurer and the review pictures.

Run with: python3 -m unittest discover -s tests/pictures -p "*_test.py"
"""

import os
import shutil
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'pictures'))

import ttf  # noqa: E402


class FontTest(unittest.TestCase):
    @unittest.skipUnless(shutil.which('fc-match'), 'fontconfig is not installed')
    def test_a_missing_face_is_an_error_not_a_stand_in(self):
        # fontconfig answers every name with some face; a line measured in a
        # stand-in would quietly come out the wrong width.
        with self.assertRaisesRegex(ttf.FontError, 'is not installed'):
            ttf.find_font('No Such Face Miltea')


if __name__ == '__main__':
    unittest.main()
