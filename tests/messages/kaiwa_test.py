"""The message compiler: what it writes, and the faults it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "messages", "kaiwa.py")
FIXTURES = os.path.join(HERE, "fixtures")


def run(*args):
    result = subprocess.run([sys.executable, TOOL] + list(args),
                            capture_output=True, text=True)
    return result.returncode, result.stderr


class Compiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def build(self, text, *options, raw=None):
        with open(self.path("m.txt"), "wb") as handle:
            handle.write(raw if raw is not None else text.encode("utf-8"))
        code, err = run("build", self.path("m.txt"), "-o", self.path("k.ptx"),
                        *options)
        self.assertEqual(code, 0, err)
        with open(self.path("k.ptx"), "rb") as handle:
            return handle.read()

    def test_layout_of_kaiwa_ptx(self):
        source = ("# the cast\n"
                  "=== 0  first\n"
                  "+1王さま\n"
                  "「よく来たな。」\n"
                  "\n"
                  "@\n"
                  "+3\n"
                  "*\n"
                  "\n"
                  "# between messages\n"
                  "=== 1\n"
                  "ｶﾀｶﾅ and ASCII\n"
                  "*\n")
        expected = ("1\r\n+1王さま\r\n「よく来たな。」\r\n\r\n@\r\n+3\r\n*\r\n"
                    "ｶﾀｶﾅ and ASCII\r\n*\r\n").encode("cp932")
        self.assertEqual(self.build(source), expected)

    def test_source_with_bom_and_crlf_gives_the_same_file(self):
        source = "=== 0\n「はい」\n*\n"
        plain = self.build(source)
        dos = self.build(None, raw=b"\xef\xbb\xbf" +
                         source.replace("\n", "\r\n").encode("utf-8"))
        self.assertEqual(plain, dos)
        self.assertEqual(plain, "0\r\n「はい」\r\n*\r\n".encode("cp932"))

    def test_largest_file_the_game_holds(self):
        # 51 messages (0..50); message 50 has 51 lines with its "*", pages
        # of four text lines, the widest lines that fit.
        widest = "一" * 21
        mixed = "一" * 20 + "abc"
        lines = []
        for number in range(50):
            lines += ["=== %d" % number, "x", "*"]
        lines.append("=== 50")
        for _ in range(9):
            lines += [widest, mixed, "+2" + widest, "+3", "@"]
        lines += [widest, widest, widest, "@", widest, "*"]
        data = self.build("\n".join(lines) + "\n", "--need", "41")
        text = data.decode("cp932").split("\r\n")
        self.assertEqual(text[0], "50")
        self.assertEqual(len(text), 1 + 50 * 2 + 51 + 1)   # last: after CR LF
        self.assertEqual(text[-2:], ["*", ""])


class Refuses(unittest.TestCase):
    # fixture, line of the fault, words of the reason; each file holds its
    # fault next to lines that are fine, so only the fault may be reported.
    CASES = [
        ("not_cp932.txt", [(6, "not in Shift-JIS")]),
        ("not_utf8.txt", [(2, "not UTF-8")]),
        ("control_char.txt", [(2, "control character U+0009")]),
        ("five_lines.txt", [(11, "fifth text line")]),
        ("long_message.txt", [(53, "52 lines")]),
        ("no_end.txt", [(4, "message 1 has no \"*\"")]),
        ("gap.txt", [(4, "message 1 is missing")]),
        ("too_wide.txt", [(7, "418 px"), (8, "420 px")]),
        # "*おわり" does not end message 0 for the game's reader either
        ("marker_with_text.txt", [(1, "message 0 has no \"*\""),
                                  (3, "rest (\"おわり\")"),
                                  (6, "rest (\"つづく\")")]),
        ("plus_two_byte.txt", [(2, "cut in half")]),
        ("text_after_end.txt", [(4, "after the \"*\" of message 0")]),
        ("empty_page.txt", [(4, "page without text")]),
        ("text_before_header.txt", [(1, "before the first message header")]),
    ]

    def test_faults_named_with_file_and_line(self):
        for name, faults in self.CASES:
            with self.subTest(fixture=name):
                path = os.path.join(FIXTURES, name)
                code, err = run("check", path)
                self.assertEqual(code, 1, err)
                reported = sorted(
                    (l for l in err.splitlines() if l.startswith(path + ":")
                     and not l.endswith(": refused")),
                    key=lambda l: int(l[len(path) + 1:].split(":")[0]))
                self.assertEqual(len(reported), len(faults), err)
                for (line, words), report in zip(faults, reported):
                    self.assertTrue(report.startswith("%s:%d: " % (path, line)),
                                    report)
                    self.assertIn(words, report)

    def test_message_number_above_fifty(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "m.txt")
            with open(path, "w", encoding="utf-8") as handle:
                for number in range(52):
                    handle.write("=== %d\nx\n*\n" % number)
            code, err = run("check", path)
        self.assertEqual(code, 1)
        self.assertIn("m.txt:154: message 51: the game holds messages 0..50",
                      err)

    def test_file_without_the_messages_the_game_shows(self):
        path = os.path.join(FIXTURES, "short_file.txt")
        self.assertEqual(run("check", path)[0], 0)
        code, err = run("check", "--need", "41", path)
        self.assertEqual(code, 1)
        self.assertIn(":4: the last message is 1", err)

    def test_refused_source_writes_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "kaiwa.ptx")
            code, _ = run("build", os.path.join(FIXTURES, "five_lines.txt"),
                          "-o", out)
            self.assertEqual(code, 1)
            self.assertFalse(os.path.exists(out))

    def test_missing_source(self):
        code, err = run("check", os.path.join(FIXTURES, "nowhere.txt"))
        self.assertEqual(code, 1)
        self.assertIn("nowhere.txt: cannot read", err)


class Translations(unittest.TestCase):
    """A translation against the Japanese file, message for message."""

    JAPANESE = "=== 0\n「はい」\n*\n=== 1\n「いいえ」\n*\n"

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.ja = self.write("ja.txt", self.JAPANESE)
        sys.path.insert(0, os.path.dirname(TOOL))
        import kaiwa
        self.tags = [kaiwa.fingerprint(m) for m in kaiwa.load(self.ja)]

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text)
        return path

    def check(self, text, *options):
        return run("check", "--translation-of", self.ja, *options,
                   self.write("en.txt", text))

    def test_tagged_translation_builds(self):
        code, err = self.check('=== 0 [ja %s] yes\n"Yes."\n*\n'
                               '=== 1 [ja %s]\n"No."\n*\n' % tuple(self.tags))
        self.assertEqual((code, err), (0, ""))

    def test_faults_and_the_warning(self):
        cases = [
            # a message of the Japanese file left out
            ('=== 0 [ja %s]\n"Yes."\n*\n' % self.tags[0], 1,
             "en.txt:1: messages 1..1 of the Japanese file are not translated"),
            # one message more than the Japanese file
            ('=== 0 [ja %s]\nA\n*\n=== 1 [ja %s]\nB\n*\n=== 2 [ja 00000000]\nC\n*\n'
             % tuple(self.tags), 1, "en.txt:7: the Japanese file has no message 2"),
            # no tag: the fault names the one to write
            ('=== 0\nA\n*\n=== 1 [ja %s]\nB\n*\n' % self.tags[1], 1,
             "en.txt:1: message 0 does not say which Japanese text it "
             "translates: put \"[ja %s]\"" % self.tags[0]),
            # a page more than the Japanese message: the same presses would
            # leave the message at another moment
            ('=== 0 [ja %s]\nA\n@\nA2\n*\n=== 1 [ja %s]\nB\n*\n' % tuple(self.tags), 1,
             "en.txt:1: message 0 has 2 pages, the Japanese one 1"),
            # rewritten in Japanese since: a warning, and it still builds
            ('=== 0 [ja 12345678]\nA\n*\n=== 1 [ja %s]\nB\n*\n' % self.tags[1], 0,
             "en.txt:1: warning: message 0 changed in Japanese since it was "
             "translated (%s:1): translate it again and tag it \"[ja %s]\""
             % (self.ja, self.tags[0])),
        ]
        for text, status, report in cases:
            with self.subTest(report=report):
                code, err = self.check(text)
                self.assertEqual(code, status, err)
                self.assertIn(report, err)

    def test_lines_measured_in_the_face_asked_for(self):
        # Sixty 'i's count 600 px as half-width characters of the fixed
        # face, but the proportional face draws each in 5 px.
        narrow = '=== 0 [ja %s]\n%s\n*\n=== 1 [ja %s]\nB\n*\n' % (
            self.tags[0], "i" * 60, self.tags[1])
        self.assertEqual(self.check(narrow)[0], 1)
        self.assertEqual(self.check(narrow, "--face", "IPAPGothic"), (0, ""))
        wide = narrow.replace("i" * 60, "W" * 25)
        code, err = self.check(wide, "--face", "IPAPGothic")
        self.assertEqual(code, 1)
        self.assertIn("en.txt:2: too wide for the panel: 450 px of 416\n", err)


if __name__ == "__main__":
    unittest.main()
