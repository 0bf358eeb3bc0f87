"""The tune renderer's own arithmetic: the loop that folds the synthesiser's
tail back into the start."""

import array
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "audio"))
import render_tune  # noqa: E402


class LoopTest(unittest.TestCase):
    def test_the_tail_is_mixed_into_the_start_and_clipping_counted(self):
        # two stereo frames of tune, then a tail of five frames: it wraps
        # round the two-frame loop three times
        samples = array.array("h", [1, 2, 32000, -3,
                                    10, 20, 1000, 30,
                                    100, 200, 300, 400,
                                    -5, -5])
        body, clipped = render_tune.loop(samples, 2)
        self.assertEqual(list(body), [1 + 10 + 100 - 5, 2 + 20 + 200 - 5, 32767, -3 + 30 + 400])
        self.assertEqual(clipped, 1)

    def test_a_rendering_shorter_than_the_tune_is_padded_with_silence(self):
        body, clipped = render_tune.loop(array.array("h", [7, 8]), 3)
        self.assertEqual(list(body), [7, 8, 0, 0, 0, 0])
        self.assertEqual(clipped, 0)


if __name__ == "__main__":
    unittest.main()
