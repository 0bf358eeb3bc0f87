#!/usr/bin/env python3
"""Compile and check the world: assets/world/<world>/ -> map.mpr.

    worldc.py build WORLD -o map.mpr [--legend FILE] [--no-story] [--no-route]
    worldc.py check WORLD|MAP.mpr [--legend FILE] [--no-story] [--no-route]
    worldc.py report WORLD|MAP.mpr [--messages messages.txt] [--legend FILE]
    worldc.py preview WORLD|MAP.mpr --tiles tiles.png -o world.png
                      [--rooms X,Y[:X,Y]] [--scale N] [--legend FILE]
                      [--characters characters.png]

`build` reads the world's source (see source.py for its form), checks it
against the rules of rules.py and writes map.mpr (see mapfile.py) only when
it keeps them all.  `check` does the same without writing; it also takes a
map.mpr, for a map made elsewhere.  `report` tells the way as the route check
finds it: each stage's step with the message that points there (quoted from
the message source), and for each fight whether the hero can walk in without
a sword and where a game over then sends him.  `preview` draws rooms for review: with a mark on every spawn cell, or, given
the character sheet, with the creatures as the player meets them and each
boss where its fight puts it (the picture of the world for players).

--legend      the tile legend naming the tiles of the tile sheet
              (default: assets/pictures/tiles.legend of this repository)
--no-story    leave out the rules about the story's rooms (exit doorways,
              arrival places, trigger cells): for small worlds made for tests
--no-route    leave out the route check (route.py), which follows the story
              from a new game to the end (it takes some seconds)

Faults are printed one a line, as FILE:LINE: for the source, and as
"room (X, Y), cell (COL, ROW): RULE: what is wrong [FILE:LINE:COLUMN]" for
the rules.  Exit status: 0 fine, 1 the world has faults, 2 bad use.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import mapfile  # noqa: E402
import preview  # noqa: E402
import rules  # noqa: E402
import source  # noqa: E402

DEFAULT_LEGEND = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "pictures", "tiles.legend")
DEFAULT_MESSAGES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "messages", "messages.txt")


def load(path, legend_path):
    """(world, drawn tile codes, where-function) from a world folder or a map
    file; raises source.SourceError with the faults."""
    tile_names = source.read_tile_names(legend_path)
    drawn = set(tile_names.values())
    if os.path.isdir(path):
        src = source.Source(path, tile_names)
        return src.world, drawn, src.where
    try:
        with open(path, "rb") as handle:
            data = handle.read()
    except OSError as error:
        raise source.SourceError([f"{path}: cannot be read: {error.strerror}"])
    world, complete = mapfile.World.from_bytes(data)
    if not complete:
        raise source.SourceError([f"{path}: holds {len(data)} bytes, a map holds {mapfile.FILE_BYTES}"])
    return world, drawn, None


def report(problems, where, out):
    for problem in problems:
        print(problem.format(where), file=out)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Compile and check the world map.")
    sub = parser.add_subparsers(dest="command", required=True)
    for name in ("build", "check", "report", "preview"):
        p = sub.add_parser(name)
        p.add_argument("world", help="world folder (or, for check, report and preview, a map.mpr)")
        p.add_argument("--legend", default=DEFAULT_LEGEND)
        if name == "report":
            p.add_argument("--messages", default=DEFAULT_MESSAGES, help="the message source to quote")
        if name in ("build", "check"):
            p.add_argument("--no-story", action="store_true")
            p.add_argument("--no-route", action="store_true")
        if name in ("build", "preview"):
            p.add_argument("-o", "--output", required=True)
        if name == "preview":
            p.add_argument("--tiles", required=True, help="the tile sheet PNG")
            p.add_argument("--rooms", default=None, help="X,Y or X,Y:X,Y (a corner pair); default all")
            p.add_argument("--scale", type=int, default=4, choices=(1, 2, 4, 8))
            p.add_argument("--characters", default=None, help="the character sheet PNG: draw the creatures")
    args = parser.parse_args(argv)

    if args.command == "build" and not os.path.isdir(args.world):
        parser.error(f"{args.world}: not a world folder")
    try:
        world, drawn, where = load(args.world, args.legend)
    except source.SourceError as error:
        for fault in error.faults:
            print(fault, file=sys.stderr)
        return 1

    if args.command == "preview":
        return draw_preview(parser, args, world)
    if args.command == "report":
        return print_report(world, args.messages)

    problems = rules.check(world, drawn, story=not args.no_story, route=not args.no_route)
    if problems:
        report(problems, where, sys.stderr)
        print(f"{args.world}: {len(problems)} fault(s); the world breaks the rules above", file=sys.stderr)
        return 1
    if args.command == "build":
        data = world.to_bytes()
        temporary = args.output + ".tmp"
        try:
            with open(temporary, "wb") as handle:
                handle.write(data)
            os.replace(temporary, args.output)
        except OSError as error:
            print(f"{args.output}: cannot be written: {error.strerror}", file=sys.stderr)
            return 1
    return 0


def message_pages(path):
    """Message number -> its pages, each the list of lines the panel shows."""
    sys.path.insert(0, os.path.join(os.path.dirname(HERE), "messages"))
    import kaiwa  # the message compiler's reader
    pages = {}
    for message in kaiwa.load(path):
        current = [[]]
        for _, text in message.lines:
            if text.startswith("@") or text.startswith("*"):
                current.append([])
            else:
                current[-1].append(kaiwa.shown_text(text))
        pages[message.number] = [page for page in current if page]
    return pages


def print_report(world, messages_path):
    import route
    pages = None
    if messages_path:
        try:
            pages = message_pages(messages_path)
        except Exception as error:  # the compiler's faults: report the way without quotes
            print(f"{messages_path}: not quoted: {error}", file=sys.stderr)
    lines = route.report(world, pages)
    print("\n".join(lines))
    return 1 if "Faults:" in lines else 0


def fight_figures(world):
    """The bosses where their fights put them: {room: {slot: (kind, x, y)}}."""
    import story
    found = {}
    for stage, (room, _, _) in story.FIGHTS.items():
        slots = story.placed_slots(world, room, stage)
        for i in (0, 1):
            if 28 <= slots[i].kind <= 32 or slots[i].kind == 70:
                found.setdefault(room, {})[i] = (slots[i].kind, slots[i].x, slots[i].y)
    return found


def draw_preview(parser, args, world):
    rooms = [(x, y) for y in range(mapfile.ROOMS_Y) for x in range(mapfile.ROOMS_X)]
    if args.rooms:
        try:
            corners = [tuple(int(v) for v in part.split(",")) for part in args.rooms.split(":")]
            if len(corners) == 1:
                corners *= 2
            (x0, y0), (x1, y1) = corners
        except ValueError:
            parser.error(f'--rooms "{args.rooms}": expected X,Y or X,Y:X,Y')
        rooms = [(x, y) for x, y in rooms if min(x0, x1) <= x <= max(x0, x1) and min(y0, y1) <= y <= max(y0, y1)]
        if not rooms:
            parser.error(f'--rooms "{args.rooms}": no room of the world lies there')
    try:
        if args.characters:
            width, height, pixels = preview.draw_world(world, args.tiles, args.characters, rooms, args.scale,
                                                       fight_figures(world))
        else:
            width, height, pixels = preview.draw(world, args.tiles, rooms, args.scale)
    except (OSError, ValueError) as error:
        print(f"{error}", file=sys.stderr)
        return 1
    sys.path.insert(0, os.path.join(os.path.dirname(HERE), "pictures"))
    import pngio  # the picture toolchain's PNG writer
    with open(args.output, "wb") as handle:
        handle.write(pngio.encode_png(width, height, pixels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
