"""miltea-media-length: the build's tools time the tunes and read their
events through the game's own reader, and hear its refusals."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "audio"))
import media_facts  # noqa: E402

COMMAND = os.environ.get("MILTEA_MEDIA_LENGTH")


def track(events, end=b"\x00\xff\x2f\x00"):
    body = b"".join(events) + end
    return b"MTrk" + struct.pack(">I", len(body)) + body


def midi(*tracks, fmt=1, division=480):
    return b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), division) + b"".join(tracks)


def wav(frames, rate=44100):
    data = b"\x00\x00" * frames
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE"
            + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data)


@unittest.skipUnless(COMMAND, "MILTEA_MEDIA_LENGTH names no miltea-media-length (ctest sets it)")
class MediaLengthCommandTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def file(self, data, name="tune.mid"):
        path = os.path.join(self.dir.name, name)
        with open(path, "wb") as handle:
            handle.write(data)
        return path

    # 480 ticks at 500,000 us a quarter (500 ms), then a change to 250,000:
    # the second track runs 960 ticks further (500 ms more).
    TEMPO_CHANGE = midi(track([b"\x00\xff\x51\x03" + (500000).to_bytes(3, "big"),
                               b"\x83\x60\xff\x51\x03" + (250000).to_bytes(3, "big")]),
                        track([b"\x00\x90\x3c\x40", b"\x8b\x20\x80\x3c\x00"]))

    LENGTHS = [
        # what, bytes, length in ms as the game counts it
        ("tempo changes, and the longest track counts", TEMPO_CHANGE, 1000),
        ("a part millisecond is cut off (one tick at 120 bpm: 1.04 ms)",
         midi(track([b"\x00\x90\x3c\x40", b"\x01\x80\x3c\x00"]), fmt=0), 1),
        ("SMPTE time: 25 frames of 40 ticks, 1500 ticks",
         midi(track([b"\x00\x90\x3c\x40", b"\x8b\x5c\x80\x3c\x00"]), division=0xE728), 1500),
        ("a sound effect of 0.3 s", wav(13230), 300),
    ]

    def test_lengths_as_the_game_counts_them(self):
        for what, data, ms in self.LENGTHS:
            with self.subTest(what):
                self.assertEqual(media_facts.read(self.file(data, "x.wav" if data[:4] == b"RIFF" else "x.mid"))
                                 ["length_ms"], ms)

    REFUSALS = [
        # what, bytes, words of the reason
        ("neither kind", b"OggS" + bytes(40), "neither a RIFF WAVE nor a MIDI file"),
        ("a cut-off track", midi(track([b"\x00\x90\x3c\x40"]))[:-3], "cut-off MTrk chunk"),
        ("a data byte without status", midi(track([b"\x00\x3c\x40"])), "data byte without status"),
        ("a WAV of 12-bit PCM", wav(10).replace(struct.pack("<HH", 2, 16), struct.pack("<HH", 2, 12)),
         "12-bit PCM is not played"),
    ]

    def test_files_the_game_refuses_are_refused_with_its_reason(self):
        for what, data, words in self.REFUSALS:
            with self.subTest(what):
                with self.assertRaises(media_facts.Refused) as caught:
                    media_facts.read(self.file(data))
                self.assertIn(words, str(caught.exception))

    def test_events_as_the_game_reads_them(self):
        # running status resolved, a sysex, a meta event with its type first,
        # and what follows the track's end passed over
        data = midi(track([b"\x00\x90\x3c\x40", b"\x60\x3c\x00", b"\x00\xf0\x02\x7e\xf7",
                           b"\x10\xc1\x05", b"\x00\xff\x01\x02hi"],
                          end=b"\x00\xff\x2f\x00\x00\x90"), fmt=0, division=96) + b"junk"
        facts = media_facts.read(self.file(data), events=True)
        self.assertEqual((facts["format"], facts["division"], facts["tracks"], facts["unread_bytes"]),
                         (0, 96, 1, 6))
        self.assertEqual(facts["track_events"], [[
            [0, 0x90, [0x3c, 0x40]], [96, 0x90, [0x3c, 0x00]], [96, 0xF0, [0x7e, 0xf7]],
            [112, 0xC1, [5]], [112, 0xFF, [1, ord("h"), ord("i")]], [112, 0xFF, [0x2F]]]])
        # without --events, the same facts but no events
        self.assertNotIn("track_events", media_facts.read(self.file(data)))

    def test_several_files_one_line_each_and_a_refusal_fails_the_command(self):
        good, bad = self.file(self.TEMPO_CHANGE, "a.mid"), self.file(b"MThd", "b.mid")
        done = subprocess.run([COMMAND, good, bad, good], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        lines = done.stdout.splitlines()
        self.assertEqual(len(lines), 3)
        self.assertIn('"length_ms": 1000', lines[0])
        self.assertIn('"error": "not a MIDI file"', lines[1])
        self.assertEqual(lines[2], lines[0])
        self.assertEqual(subprocess.run([COMMAND, "--loud", good], capture_output=True).returncode, 2)


if __name__ == "__main__":
    unittest.main()
