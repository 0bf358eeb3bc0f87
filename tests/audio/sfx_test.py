"""The sound-effect synthesiser: what it renders, and the sources it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "audio", "sfx.py")
sys.path.insert(0, HERE)
import assets_check  # noqa: E402


class Synth(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def run_tool(self, text, name="fx.txt"):
        source = os.path.join(self.dir.name, name)
        with open(source, "w", encoding="utf-8") as handle:
            handle.write(text)
        out = os.path.join(self.dir.name, name + ".wav")
        result = subprocess.run([sys.executable, TOOL, source, "-o", out],
                                capture_output=True, text=True)
        return result.returncode, result.stderr, source, out

    def render(self, text):
        code, err, _, out = self.run_tool(text)
        self.assertEqual(code, 0, err)
        return assets_check.read_wav(out)

    @staticmethod
    def crossings(samples):
        return sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)

    def test_pitch_arpeggio_and_level(self):
        # two steps of 0.2 s: 441 Hz, then an octave up
        params, samples = self.render(
            "duration 0.4\nvolume 0.5\n[layer]\nwave sine\nfreq 441\n"
            "arpeggio 0 12\nattack 0.002\nrelease 0.005\n")
        rate = assets_check.EFFECT_RATE
        self.assertEqual(params, (1, 2, rate))
        self.assertEqual(len(samples), int(0.4 * rate))
        low, high = samples[:int(0.2 * rate)], samples[int(0.2 * rate):]
        self.assertAlmostEqual(self.crossings(low), 88, delta=1)
        self.assertAlmostEqual(self.crossings(high), 176, delta=1)
        self.assertEqual(max(abs(s) for s in samples), round(0.5 * 32767))
        self.assertEqual(samples[0], 0)

    def test_glide_falls(self):
        _, samples = self.render(
            "duration 0.4\nvolume 0.5\n[layer]\nwave square\nfreq 1600 -> 400\n"
            "attack 0.002\nrelease 0.005\n")
        tenth = assets_check.EFFECT_RATE // 10
        first, last = samples[:tenth], samples[-tenth:]
        self.assertGreater(self.crossings(first), 2 * self.crossings(last))

    def test_noise_is_the_same_every_time(self):
        text = ("duration 0.2\nvolume 0.4\n[layer]\nwave noise\nfilter bandpass "
                "700 -> 5000\nattack 0.05\nrelease 0.05\nseed 9\n")
        self.assertEqual(self.render(text), self.render(text))
        other = self.render(text.replace("seed 9", "seed 10"))
        self.assertNotEqual(self.render(text)[1], other[1])

    FAULTS = [
        # source, line, words of the reason
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sqaure\n", 4, "wave 'sqaure'"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nfreq 440 -> high\n", 5,
         "'high' is not a number"),
        ("duration 0.2\nvolume 1.5\n", 2, "outside"),
        ("speed 3\n", 1, "unknown key 'speed'"),
        ("duration 0.2\nvolume 0.5\n", 1, "no [layer]"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nfreq 440\nattack 0.01\n",
         3, "'release' of at least 0.005"),
        ("duration 0.2\nvolume 0.5\n\n[layer]\nwave sine\nfreq 440\n"
         "release 0.01\nattack 0.0005\n", 4, "'attack' of at least 0.002"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nfreq 440\nstart 0.1\n"
         "length 0.2\nattack 0.01\nrelease 0.01\n", 3, "runs past"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nfreq 440\narpeggio 0 4 7\n"
         "step 0.1\nattack 0.01\nrelease 0.01\n", 3, "arpeggio's steps"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nattack 0.01\n"
         "release 0.01\n", 3, "needs 'freq'"),
        ("duration 0.2\nvolume 0.5\n[layer]\nwave sine\nfreq 440\nattack 0.01\n"
         "release 0.01\nlevel 1 2\n", 8, "'level' takes 1 value"),
    ]

    def test_faults_named_with_file_and_line(self):
        for text, line, words in self.FAULTS:
            with self.subTest(source=text):
                code, err, source, out = self.run_tool(text)
                self.assertEqual(code, 1)
                self.assertIn("%s:%d: " % (source, line), err)
                self.assertIn(words, err)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
