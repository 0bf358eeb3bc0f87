"""The tune renderer's own arithmetic: the tune's length as the game counts
it, and the loop that folds the synthesiser's tail back into the start."""

import array
import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "audio"))
import render_tune  # noqa: E402


def track(events):
    body = b"".join(events) + b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


class MidiLengthTest(unittest.TestCase):
    def test_tempo_changes_and_the_longest_track_count(self):
        # 480 ticks at 500,000 us a quarter (500 ms), then a change to
        # 250,000: the second track runs 960 ticks further (500 ms more).
        tempo_map = track([b"\x00\xff\x51\x03" + (500000).to_bytes(3, "big"),
                           b"\x83\x60\xff\x51\x03" + (250000).to_bytes(3, "big")])
        notes = track([b"\x00\x90\x3c\x40", b"\x8b\x20\x80\x3c\x00"])  # on at 0, off at 1440
        midi = b"MThd" + struct.pack(">IHHH", 6, 1, 2, 480) + tempo_map + notes
        self.assertEqual(render_tune.midi_length_ms(midi), 1000)

    def test_a_part_millisecond_is_cut_off(self):
        notes = track([b"\x00\x90\x3c\x40", b"\x01\x80\x3c\x00"])  # one tick at 120 bpm: 1.04 ms
        midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + notes
        self.assertEqual(render_tune.midi_length_ms(midi), 1)

    def test_not_a_midi_file_is_refused(self):
        with self.assertRaises(render_tune.Fault):
            render_tune.midi_length_ms(b"RIFF....WAVE")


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
