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


if __name__ == "__main__":
    unittest.main()
