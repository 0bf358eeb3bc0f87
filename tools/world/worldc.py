#!/usr/bin/env python3
"""Compile and check the world: assets/world/<world>/ -> map.mpr.

    worldc.py build WORLD -o map.mpr [--legend FILE]
    worldc.py check WORLD|MAP.mpr [--legend FILE]
    worldc.py preview WORLD|MAP.mpr --tiles tiles.png -o world.png
                      [--rooms X,Y[:X,Y]] [--scale N] [--legend FILE]
                      [--characters characters.png]

`build` reads the world's source (see source.py for its form), checks it
against the rules of rules.py and writes map.mpr (see mapfile.py) only when
it keeps them all.  `check` does the same without writing; it also takes a
map.mpr, for a map made elsewhere.  The story, the route and the rooms'
own layouts are checked over the game itself, once the map is built, by
miltea-worldcheck (tools/worldcheck/).  `preview` draws rooms for review:
with a mark on every spawn cell, or, given
the character sheet, with the creatures as the player meets them and each
boss where its fight puts it (the picture of the world for players).

--legend      the tile legend naming the tiles of the tile sheet
              (default: assets/pictures/tiles.legend of this repository)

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
    for name in ("build", "check", "preview"):
        p = sub.add_parser(name)
        p.add_argument("world", help="world folder (or, for check and preview, a map.mpr)")
        p.add_argument("--legend", default=DEFAULT_LEGEND)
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

    problems = rules.check(world, drawn)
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


# Where the picture of the world shows each boss: as its fight puts it, by
# slot, (kind, x, y), None for the place of the room's spawn cell.
BOSS_FIGURES = {
    (4, 2): {0: (28, None)},
    (6, 0): {0: (29, (256, 128))},
    (2, 10): {0: (30, (416, 128))},
    (0, 2): {0: (31, (96, 96)), 1: (32, (360, 96))},
    (3, 8): {0: (70, None)},
}


def fight_figures(world):
    """The bosses where their fights put them: {room: {slot: (kind, x, y)}}."""
    found = {}
    for room, figures in BOSS_FIGURES.items():
        spawned = [(32 * c, 32 * r) for c, r in mapfile.room_cells()
                   if mapfile.is_creature_spawn(world.spawn(*room, c, r))]
        for slot, (kind, place) in figures.items():
            x, y = place or (spawned[slot] if slot < len(spawned) else (0, 0))
            found.setdefault(room, {})[slot] = (kind, x, y)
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
