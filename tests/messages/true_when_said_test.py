"""The game's own messages, read at the stages they are said."""

import os
import re
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MESSAGES = os.path.join(ROOT, "assets", "messages")

# The knight hands over the Earth sword at the end of his first message:
# from this stage on the hero has a sword.
EARTH_SWORD_GIVEN = 1


def messages(name):
    """{number: (header, [pages, each the speech lines joined])}; the names of
    who speaks (the "+1" and "+3" lines) and comments are left out."""
    found = {}
    number = None
    with open(os.path.join(MESSAGES, name), encoding="utf-8") as handle:
        for line in handle:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            head = re.match(r"^=== (\d+)\s+(.*)$", line)
            if head:
                number = int(head.group(1))
                found[number] = (head.group(2), [""])
            elif number is not None and line == "@":
                found[number][1].append("")
            elif number is not None and line == "*":
                number = None
            elif number is not None and not re.match(r"^\+[13]", line):
                found[number][1][-1] += " " + re.sub(r"^\+2", "", line)
    return found


def last_stage(header):
    """The last stage the header says the message is shown at."""
    said = re.search(r"stages? ([\d. ,and]+)", header)
    return max(int(n) for n in re.findall(r"\d+", said.group(1))) if said else None


class SaidToAHeroWithASword(unittest.TestCase):
    # A page that sends the hero to the knight for a sword reads wrong once
    # he holds it; shown then too, it has to ask whether he has one.
    CASES = [
        ("messages.txt", ("騎士",), "剣", "？"),
        ("messages_en.txt", ("knight", "Knight"), "sword", "?"),
    ]

    def test_the_knights_sword_is_asked_about_not_ordered(self):
        for name, knight, sword, question in self.CASES:
            for number, (header, pages) in messages(name).items():
                stage = last_stage(header)
                if stage is None or stage < EARTH_SWORD_GIVEN:
                    continue
                for page in pages:
                    if any(k in page for k in knight) and sword in page:
                        with self.subTest(file=name, message=number, page=page.strip()):
                            self.assertIn(question, page)


if __name__ == "__main__":
    unittest.main()
