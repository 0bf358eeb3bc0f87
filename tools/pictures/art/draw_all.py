#!/usr/bin/env python3
"""Reruns every art generator, or checks that the committed pictures are what
their recipes draw.

  draw_all.py [--pictures DIR]
      Redraws every generated source under assets/pictures (or DIR): the
      character cells, the tiles with the tile manifest and legend, the title
      logo and the splash.  Commit what it writes with the recipe you changed.

  draw_all.py --check [--pictures DIR]
      Draws everything into a scratch folder and compares it byte for byte
      with assets/pictures (or DIR): a source that differs, one that no
      generator draws any more, or a drawn one that is not committed is a
      fault.  Exits with status 1 when there is any (the `pictures_redrawn`
      test runs this).

The build reads only the committed sources; this keeps them from drifting
apart from the recipes that made them.
"""

from __future__ import annotations

import argparse
import importlib
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from generator_cli import PICTURES  # noqa: E402

# Each has draw(pictures).  In this order: the splash takes the hero and the
# small creature from the character sources just drawn.  Imported when drawing
# (the tile recipes draw as they load), so that compare() costs nothing.
GENERATORS = ['characters_hero', 'characters_items', 'characters_people', 'characters_enemies',
              'characters_bosses', 'tiles_art', 'logo_art', 'splash_art']
# Written by hand: what the generators read, never what they write.
HAND_WRITTEN = ('palette.txt', 'characters.manifest')
SHOWN = 20   # faults listed one by one; a recipe shared by many cells can move them all


def draw_into(pictures):
    for name in GENERATORS:
        importlib.import_module(name).draw(pictures)


def files_under(folder):
    """Every file below folder, as paths relative to it."""
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def first_difference(a, b):
    """The 1-based line where two files' bytes first differ."""
    with open(a, 'rb') as fa, open(b, 'rb') as fb:
        lines_a, lines_b = fa.read().split(b'\n'), fb.read().split(b'\n')
    for number, (la, lb) in enumerate(zip(lines_a, lines_b), 1):
        if la != lb:
            return number
    return min(len(lines_a), len(lines_b)) + 1


def compare(committed, drawn, hand_written=HAND_WRITTEN) -> list[str]:
    """The faults between the committed pictures folder and a freshly drawn one."""
    problems = []
    have, made = files_under(committed) - set(hand_written), files_under(drawn) - set(hand_written)
    for name in sorted(have | made):
        path = os.path.join(committed, name)
        if name not in made:
            problems.append(f'{path}: no generator draws it any more (remove it, or list it '
                            'in draw_all.py as written by hand)')
        elif name not in have:
            problems.append(f'{path}: drawn by the generators but not committed')
        else:
            with open(path, 'rb') as f_have, open(os.path.join(drawn, name), 'rb') as f_made:
                same = f_have.read() == f_made.read()
            if not same:
                line = first_difference(path, os.path.join(drawn, name))
                problems.append(f'{path}:{line}: differs from what its recipe draws')
    return problems


def check(pictures) -> list[str]:
    scratch = tempfile.mkdtemp(prefix='miltea-redrawn-')
    try:
        for name in HAND_WRITTEN:
            shutil.copyfile(os.path.join(pictures, name), os.path.join(scratch, name))
        draw_into(scratch)
        return compare(pictures, scratch)
    finally:
        shutil.rmtree(scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--pictures', default=PICTURES, help='the pictures folder (assets/pictures)')
    parser.add_argument('--check', action='store_true',
                        help='compare the folder with a fresh drawing instead of writing into it')
    args = parser.parse_args()
    if not args.check:
        draw_into(args.pictures)
        print(f'every generated picture redrawn in {args.pictures}')
        return 0
    problems = check(args.pictures)
    for problem in problems[:SHOWN]:
        print(problem)
    if len(problems) > SHOWN:
        print(f'... and {len(problems) - SHOWN} more')
    if problems:
        print(f'{len(problems)} picture source(s) out of step with their recipes: rerun '
              'python3 tools/pictures/art/draw_all.py and commit what it writes with the recipe')
        return 1
    print('every generated picture is what its recipe draws')
    return 0


if __name__ == '__main__':
    sys.exit(main())
