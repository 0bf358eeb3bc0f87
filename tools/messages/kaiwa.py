#!/usr/bin/env python3
"""Compile and check the game's messages: assets/messages/messages.txt -> kaiwa.ptx.

    kaiwa.py check [--need N] [--face FAMILY] [--translation-of JA] SOURCE
    kaiwa.py build [--need N] [--face FAMILY] [--translation-of JA] SOURCE -o kaiwa.ptx

`build` checks first and writes nothing when the source has a fault.

--face FAMILY measures every text line with the advance widths of that
installed font (the panel's face: IPAGothic for Japanese, IPAPGothic for
English) instead of the fixed-width count below.

Translations
------------
The messages of another language (assets/messages/messages_en.txt) are a
translation of the Japanese ones, message for message.  With
--translation-of messages.txt the checker refuses a translation that lacks a
message of the Japanese file or has one more, and reads the tag each header
carries, "=== 12  [ja 3f2a9c1b] ...": the fingerprint of the Japanese
message it was translated from.  A header without the tag is refused; a tag
that no longer matches (the Japanese message was rewritten since) is
reported as a warning naming the new fingerprint, and the file still builds,
so a change to the Japanese story never stops the game from building.  An
up-to-date translation has as many pages as the Japanese message: the same
key presses (a replay, the playthrough) read it to its end in either language.

The source (UTF-8)
------------------
    # a comment: any line whose first character is '#', anywhere in the file
    === 12   who says it, where and when (free text after the number)
    +1魔法使い
    「炎の剣を　ふると、火の玉が　とぶぞ。」
    *

Every message starts with a header line "=== <number>"; the numbers run
0, 1, 2, ... without gaps.  The lines that follow, up to the message's "*"
line, are the message exactly as the game keeps it:

    "*"             end of the message (and of its last page)
    "@"             end of a page; the message goes on on a new page
    "+1" "+2" "+3"  prefix: the rest of the line is drawn yellow, aqua, red
    "+x"            any other character after '+': white, the two are dropped
    anything else   a white text line (an empty line is an empty text line)

After the "*" only blank lines and comments may come before the next header.

kaiwa.ptx
---------
Line 1 is the number N of the last message, then the lines of messages
0..N in order, each message ending with its "*" line; Shift-JIS (code page
932), every line ended by CR LF.

What the checker refuses (each fault reported as FILE:LINE: reason)
--------------------------------------------------------------------
- bytes that are not UTF-8, characters that code page 932 cannot hold, and
  control characters (a Ctrl-Z would even end the file for the game);
- a header with a bad or repeated number, a number out of order (a missing
  message), a number above 50 (the game holds messages 0..50 only), text
  before the first header or after a message's "*";
- a message without its "*", or longer than 51 lines with its "*" (the
  game keeps 51 lines per message);
- a page with more than four text lines: the panel has room for four, and
  a fifth would leave the page without its end line, a page the player
  could never leave;
- a page without any text line (an empty panel to click through);
- a line that starts with "*" or "@" and goes on: the panel stops there and
  the rest is never shown (and the reader keeps counting a "*..." line as
  part of the message, so the message would overrun into the next one);
- '+' followed by a two-byte character: the colour prefix is two bytes, so
  half of that character would be left behind;
- a text line too wide for the panel, see PANEL_TEXT_WIDTH below;
- with --need N: a file whose last message is below N (the game shows
  every message up to N).
"""

import argparse
import hashlib
import os
import re
import sys

# Message table of the game: messages 0..50, 51 lines each, "*" included.
MAX_LAST_MESSAGE = 50
MAX_LINES = 51
MAX_TEXT_LINES_PER_PAGE = 4

# Width of a text line on the panel.
#
# The panel is 426x123; the game refills its interior, x 4 to 421 (the fill
# (4,259)-(422,374) on the tile sheet; the right edge is exclusive), and the
# rest is its border.  Every line is written from x 6, so a line may use the
# pixels 6..421: 416 pixels.
#
# The panel font is a fixed-width Gothic at 14 pt.  At 96 dpi that is a
# character height of 14 * 96 / 72 = 18.67, rounded to 19 pixels, and a
# full-width character of such a font is as wide as it is high: 19 pixels.
# A half-width character (one byte in code page 932: ASCII, half-width kana)
# is half of that, 9.5; we count it as 10 so that rounding in the renderer
# can never push a line past the border.
#
# So a line fits when 19 * (full-width characters) + 10 * (half-width ones)
# is at most 416: 21 full-width characters, or 20 and three half-width ones.
PANEL_TEXT_WIDTH = 416
FULL_WIDTH_PX = 19
HALF_WIDTH_PX = 10

HEADER = "==="
TRANSLATION_TAG = re.compile(r"\[ja ([0-9a-f]{8})\]")


class Fault(Exception):
    pass


def text_width(text):
    """Width in pixels of `text` on the panel (text must encode in cp932)."""
    width = 0
    for ch in text:
        width += FULL_WIDTH_PX if len(ch.encode("cp932")) == 2 else HALF_WIDTH_PX
    return width


def font_width(family):
    """The width of a text in the panel's 14 pt (19 px) in an installed face:
    each character's advance rounded to whole pixels, as the game's renderer
    places them."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "pictures"))
    import ttf
    try:
        font = ttf.Font(ttf.find_font(family))
    except ttf.FontError as err:
        raise Fault("cannot measure the lines: %s" % err)
    pixels = FULL_WIDTH_PX
    advances = {}

    def width(text):
        total = 0
        for ch in text:
            if ch not in advances:
                units = font.advance(font.glyph_index(ch))
                advances[ch] = (2 * units * pixels + font.units_per_em) \
                    // (2 * font.units_per_em)
            total += advances[ch]
        return total
    return width


def fingerprint(message):
    """Eight hex digits that change whenever a message's lines change."""
    text = "\n".join(line or "" for _, line in message.lines)
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:8]


def page_count(message):
    """The pages a player presses through: one more than the "@" lines."""
    return 1 + sum(1 for _, line in message.lines if line == "@")


def shown_text(line):
    """The part of a text line that the panel draws (the prefix dropped)."""
    if line.startswith("+"):
        return line[2:]
    return line


class Message:
    def __init__(self, number, header_line, header=""):
        self.number = number
        self.header_line = header_line
        self.header = header
        self.lines = []          # (source line number, text)
        self.closed = False


class Checker:
    def __init__(self, path, width=text_width):
        self.path = path
        self.width = width
        self.faults = []
        self.warnings = []
        self.messages = []

    def fault(self, lineno, reason):
        self.faults.append("%s:%d: %s" % (self.path, lineno, reason))

    # -- reading -----------------------------------------------------------

    def read(self, data):
        if data.startswith(b"\xef\xbb\xbf"):
            data = data[3:]
        raw_lines = data.split(b"\n")
        if raw_lines and raw_lines[-1] == b"":
            raw_lines.pop()
        current = None
        for index, raw in enumerate(raw_lines):
            lineno = index + 1
            if raw.endswith(b"\r"):
                raw = raw[:-1]
            try:
                line = raw.decode("utf-8")
            except UnicodeDecodeError as err:
                self.fault(lineno, "not UTF-8 (byte 0x%02X at column %d)"
                           % (raw[err.start], err.start + 1))
                if current is not None and not current.closed:
                    current.lines.append((lineno, None))
                continue
            if line.startswith("#"):
                continue
            if line.startswith(HEADER):
                current = self.header(lineno, line, current)
                continue
            if current is None:
                if line.strip():
                    self.fault(lineno, "text before the first message header "
                               "(\"=== 0\")")
                continue
            if current.closed:
                if line.strip():
                    self.fault(lineno, "text after the \"*\" of message %d "
                               "(start a new message with \"=== %d\")"
                               % (current.number, current.number + 1))
                continue
            self.line(lineno, line, current)
        self.close(current)

    def header(self, lineno, line, current):
        self.close(current)
        rest = line[len(HEADER):]
        words = rest.split(None, 1)
        expected = len(self.messages)
        if not words or not words[0].isdigit() or not words[0].isascii():
            self.fault(lineno, "a header needs a message number: \"=== %d\""
                       % expected)
            number = expected
        else:
            number = int(words[0])
            if number != expected:
                if number < expected:
                    self.fault(lineno, "message %d again (or out of order); "
                               "the next one must be %d" % (number, expected))
                else:
                    missing = ("message %d is missing" % expected
                               if number == expected + 1 else
                               "messages %d..%d are missing"
                               % (expected, number - 1))
                    self.fault(lineno, "%s before message %d"
                               % (missing, number))
                number = expected
            elif number > MAX_LAST_MESSAGE:
                self.fault(lineno, "message %d: the game holds messages 0..%d "
                           "only" % (number, MAX_LAST_MESSAGE))
        message = Message(number, lineno, line)
        self.messages.append(message)
        return message

    def line(self, lineno, line, message):
        if not self.characters(lineno, line):
            line = None
        message.lines.append((lineno, line))
        if line == "*":
            message.closed = True

    def characters(self, lineno, line):
        good = True
        for column, ch in enumerate(line, 1):
            if ord(ch) < 0x20 or ord(ch) == 0x7F:
                self.fault(lineno, "control character U+%04X at column %d"
                           % (ord(ch), column))
                good = False
                continue
            try:
                ch.encode("cp932")
            except UnicodeEncodeError:
                self.fault(lineno, "'%s' (U+%04X) at column %d is not in "
                           "Shift-JIS (code page 932)" % (ch, ord(ch), column))
                good = False
        return good

    def close(self, message):
        if message is not None and not message.closed:
            self.fault(message.header_line, "message %d has no \"*\" line at "
                       "its end" % message.number)

    # -- the rules of one message ------------------------------------------

    def check_message(self, message):
        lines = message.lines
        if len(lines) > MAX_LINES:
            self.fault(lines[MAX_LINES][0], "message %d has %d lines with its "
                       "\"*\"; the game keeps %d"
                       % (message.number, len(lines), MAX_LINES))
        page_text = 0
        page_start = lines[0][0] if lines else message.header_line
        for lineno, line in lines:
            if line is None:         # already refused for its characters
                page_text += 1
                continue
            if line.startswith("*") or line.startswith("@"):
                if len(line) > 1:
                    self.fault(lineno, "a line starting with \"%s\" ends the "
                               "page there; the rest (\"%s\") is never shown"
                               % (line[0], line[1:]))
                if page_text == 0:
                    self.fault(lineno, "a page without text (the page starting "
                               "at line %d)" % page_start)
                page_text = 0
                page_start = lineno + 1
                continue
            page_text += 1
            if page_text == MAX_TEXT_LINES_PER_PAGE + 1:
                self.fault(lineno, "a fifth text line on one page; the panel "
                           "shows four (end the page with \"@\" before it)")
            if line.startswith("+") and len(line) > 1 \
                    and len(line[1].encode("cp932")) != 1:
                self.fault(lineno, "'+' must be followed by a one-byte "
                           "character (1, 2, 3 pick the colour); '%s' is two "
                           "bytes and would be cut in half" % line[1])
                continue
            width = self.width(shown_text(line))
            if width > PANEL_TEXT_WIDTH:
                hint = (" (at most 21 full-width characters)"
                        if self.width is text_width else "")
                self.fault(lineno, "too wide for the panel: %d px of %d%s"
                           % (width, PANEL_TEXT_WIDTH, hint))

    def check(self, need):
        for message in self.messages:
            self.check_message(message)
        if not self.messages:
            self.fault(1, "no messages (the first header is \"=== 0\")")
        elif need is not None and len(self.messages) - 1 < need:
            last = self.messages[-1]
            self.fault(last.header_line, "the last message is %d; the game "
                       "shows messages up to %d" % (last.number, need))


    def check_translation(self, originals):
        """The messages against the Japanese ones they translate."""
        if len(self.messages) < len(originals):
            self.fault(self.messages[-1].header_line if self.messages else 1,
                       "messages %d..%d of the Japanese file are not "
                       "translated" % (len(self.messages), len(originals) - 1))
        elif len(self.messages) > len(originals):
            self.fault(self.messages[len(originals)].header_line,
                       "the Japanese file has no message %d"
                       % len(originals))
        for message, original in zip(self.messages, originals):
            now = fingerprint(original)
            tag = TRANSLATION_TAG.search(message.header)
            if tag is None:
                self.fault(message.header_line, "message %d does not say "
                           "which Japanese text it translates: put \"[ja %s]\" "
                           "in its header" % (message.number, now))
            elif tag.group(1) == now:
                pages, original_pages = page_count(message), page_count(original)
                if pages != original_pages:
                    self.fault(message.header_line, "message %d has %d pages, "
                               "the Japanese one %d: the same presses must "
                               "read it to its end in every language"
                               % (message.number, pages, original_pages))
            else:
                self.warnings.append(
                    "%s:%d: warning: message %d changed in Japanese since it "
                    "was translated (%s:%d): translate it again and tag it "
                    "\"[ja %s]\"" % (self.path, message.header_line,
                                     message.number, original.path,
                                     original.header_line, now))


def read_checked(path, need, width):
    try:
        with open(path, "rb") as handle:
            data = handle.read()
    except OSError as err:
        raise Fault("%s: cannot read: %s" % (path, err.strerror))
    checker = Checker(path, width)
    checker.read(data)
    checker.check(need)
    return checker


def load(path, need=None, face=None, translation_of=None):
    """The messages of `path`; Fault lists every fault found. Warnings are
    printed on stderr."""
    width = font_width(face) if face else text_width
    checker = read_checked(path, need, width)
    if translation_of is not None:
        original = read_checked(translation_of, None, text_width)
        if original.faults:
            raise Fault("\n".join(original.faults))
        for message in original.messages:
            message.path = translation_of
        checker.check_translation(original.messages)
    if checker.faults:
        raise Fault("\n".join(checker.faults))
    for warning in checker.warnings:
        print(warning, file=sys.stderr)
    return checker.messages


def encode(messages):
    out = [str(len(messages) - 1)]
    for message in messages:
        out.extend(text for _, text in message.lines)
    return "".join(line + "\r\n" for line in out).encode("cp932")


def main(argv):
    parser = argparse.ArgumentParser(
        description="Check the game's messages and compile them to kaiwa.ptx.")
    parser.add_argument("command", choices=("check", "build"))
    parser.add_argument("source", help="messages.txt (UTF-8)")
    parser.add_argument("-o", "--output", help="kaiwa.ptx to write (build)")
    parser.add_argument("--need", type=int, default=None, metavar="N",
                        help="refuse a file whose last message is below N")
    parser.add_argument("--face", metavar="FAMILY",
                        help="measure the lines in this installed font")
    parser.add_argument("--translation-of", metavar="JA",
                        help="the Japanese messages.txt this file translates")
    args = parser.parse_args(argv)
    if args.command == "build" and not args.output:
        parser.error("build needs -o OUTPUT")
    try:
        messages = load(args.source, args.need, args.face, args.translation_of)
    except Fault as fault:
        print(fault, file=sys.stderr)
        print("%s: refused" % args.source, file=sys.stderr)
        return 1
    if args.command == "build":
        data = encode(messages)
        try:
            with open(args.output, "wb") as handle:
                handle.write(data)
        except OSError as err:
            print("%s: cannot write: %s" % (args.output, err.strerror),
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
