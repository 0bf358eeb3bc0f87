"""The tune compiler: the notes it writes, and the sources it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "audio", "tunec.py")
sys.path.insert(0, HERE)
import assets_check  # noqa: E402

HEAD = "T:Test\nM:4/4\nL:1/8\nQ:1/4=120\nK:F\n"


class Compiler(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def run_tool(self, text, *options):
        source = os.path.join(self.dir.name, "tune.abc")
        with open(source, "w", encoding="utf-8") as handle:
            handle.write(text)
        out = os.path.join(self.dir.name, "tune.mid")
        if os.path.exists(out):
            os.remove(out)
        result = subprocess.run([sys.executable, TOOL, source, "-o", out]
                                + list(options), capture_output=True, text=True)
        return result.returncode, result.stderr, source, out

    def notes(self, text):
        """(start tick, pitch, ticks sounding, velocity) per track."""
        code, err, _, out = self.run_tool(text)
        self.assertEqual(code, 0, err)
        _, _, tracks, _ = assets_check.read_smf(out)
        result = []
        for track in tracks[1:]:
            started, notes = {}, []
            for tick, status, body in track:
                if status & 0xF0 == 0x90:
                    started[body[0]] = (tick, body[1])
                elif status & 0xF0 == 0x80:
                    on, velocity = started.pop(body[0])
                    notes.append((on, body[0], tick - on, velocity))
            result.append(sorted(notes))
        return result, tracks, out

    def test_notation(self):
        text = HEAD + (
            "V:a program=1 channel=1 velocity=80\n"
            "|: B ^F F =F B4 | [1 z8 :| [2 (3CDE C2- C4 |\n"     # repeats
            "V:b program=33 channel=2 transpose=-12 gate=1/2\n"
            "!f! [F,A,C]8 | A>B A<B [CE]4 | c'8 | z8 |\n")
        (a, b), tracks, out = self.notes(text)
        bar = 1920
        # key of F: B is B flat; a written sharp holds to the end of the bar;
        # the repeat plays bar 1 again, then the second ending
        first_bar = [(0, 70, 240, 80), (240, 66, 240, 80), (480, 66, 240, 80),
                     (720, 65, 240, 80), (960, 70, 960, 80)]
        self.assertEqual(a[:5], first_bar)
        self.assertEqual(a[5:10], [(t + 2 * bar, p, d, v)
                                   for t, p, d, v in first_bar])
        third = 3 * bar
        self.assertEqual(a[10:], [(third, 60, 160, 80), (third + 160, 62, 160, 80),
                                  (third + 320, 64, 160, 80),
                                  (third + 480, 60, 1440, 80)])   # tied C
        # chord, dotted pairs, transpose an octave down, half-length notes
        self.assertEqual(b[:3], [(0, 41, 960, 105), (0, 45, 960, 105),
                                 (0, 48, 960, 105)])
        self.assertEqual([n[:3] for n in b[3:7]],
                         [(bar, 57, 180), (bar + 360, 58, 60),
                          (bar + 480, 57, 60), (bar + 600, 58, 180)])
        self.assertEqual(b[-1], (2 * bar, 72, 960, 105))
        # the tracks all end on the last bar line
        ends = {track[-1][0] for track in tracks}
        self.assertEqual(ends, {4 * bar})
        seconds, count = assets_check.tune_facts(out)
        self.assertEqual(count, 3)
        self.assertAlmostEqual(seconds, 8.0)

    def test_drums_need_no_program_and_output_is_stable(self):
        text = HEAD + "V:kit channel=10\n| C,,2 D,,2 [C,,^F,,]2 ^F,,2 |\n"
        (kit,), tracks, out = self.notes(text)
        self.assertEqual([n[1] for n in kit], [36, 38, 36, 42, 42])
        self.assertFalse([e for e in tracks[1] if e[1] & 0xF0 == 0xC0])
        self.assertTrue(all(e[1] & 0x0F == 9 for e in tracks[1]
                            if 0x80 <= e[1] < 0xF0))
        with open(out, "rb") as handle:
            once = handle.read()
        self.notes(text)
        with open(out, "rb") as handle:
            self.assertEqual(handle.read(), once)

    FAULTS = [
        # source, line, words of the reason
        (HEAD + "V:a program=1 channel=1\n| C2 D2 E2 F2 |\n| C2 D2 E2 |\n", 8,
         "a bar of 3/4; M:4/4 wants 1/1"),
        (HEAD + "V:a program=1 channel=1\n| C8 |\nV:b program=1 channel=2\n"
         "| C8 | C8 |\n", 8, "all voices must be equally long"),
        (HEAD + "V:a program=1 channel=1\nV:b program=1 channel=1\n", 7,
         "channel 1 is voice 'a''s already"),
        (HEAD + "V:a channel=1\n", 6, "needs program=1..128"),
        ("T:x\nM:4/4\nL:1/8\nQ:1/4=120\nV:a program=1 channel=1\n| C8 |\n", 1,
         "no K: field"),
        (HEAD + "V:a program=1 channel=1\n| c''''''8 |\n", 7,
         "outside the MIDI range"),
        (HEAD + "V:a program=1 channel=1\n| C4- D4 |\n", 7,
         "a tie (-) must lead to the same note"),
        (HEAD + "V:a program=1 channel=1\n|: C8 | [1 D8 :| E8 |\n", 7,
         "needs a second ending"),
        (HEAD + "V:a program=1 channel=1\n|: C8 | [1 D8 | E8 |\n", 7,
         "a first ending [1 without its :|"),
        (HEAD + "V:a program=1 channel=1\n| C4 D2 $2 |\n", 7,
         "'$' at column 9"),
        (HEAD + "V:a program=1 channel=1\n| C/64 C7 z63/64 |\n", 7,
         "not a whole number of MIDI ticks"),
        (HEAD + "V:a program=1 channel=1\n| C8 |\nK:G\n", 8,
         "K: is a header field"),
    ]

    def test_faults_named_with_file_and_line(self):
        for text, line, words in self.FAULTS:
            with self.subTest(source=text):
                code, err, source, out = self.run_tool(text)
                self.assertEqual(code, 1)
                self.assertIn("%s:%d: " % (source, line), err)
                self.assertIn(words, err)
                self.assertFalse(os.path.exists(out))

    def test_length_limits(self):
        text = HEAD + "V:a program=1 channel=1\n|: C8 | D8 | E8 | F8 :|\n"
        code, err, source, out = self.run_tool(text, "--seconds", "30", "90")
        self.assertEqual(code, 1)
        self.assertIn("%s: the tune lasts 16.0 s, not 30..90 s" % source, err)
        self.assertEqual(self.run_tool(text, "--seconds", "16", "17")[0], 0)


if __name__ == "__main__":
    unittest.main()
