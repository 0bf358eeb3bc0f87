"""The route check: the hero's moves as the game makes them, and the faults
that keep the story from being played, each shown on a changed copy of the
main world."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOLS = os.path.join(ROOT, "tools", "world")
sys.path.insert(0, TOOLS)

import hero_model  # noqa: E402
import route  # noqa: E402
import source  # noqa: E402
from hero_model import LEFT, RIGHT, UP, DOWN, NONE  # noqa: E402

MAIN_WORLD = os.path.join(ROOT, "assets", "world", "main")
STARTER_WORLD = os.path.join(HERE, "starter_world")   # the world before the story could be played
LEGEND = os.path.join(ROOT, "assets", "pictures", "tiles.legend")
CODES = {".": 0, "#": 72, "H": 192, "~": 197, "-": 198, "1": 224, "D": 229}


def room(*rows, characters=(), triggers=frozenset()):
    """A room from 10 rows of 16: '.' free, '#' wall, 'H' ladder, '~' '-'
    water, '1' a locked door, 'D' a doorway."""
    assert len(rows) == 10 and all(len(r) == 16 for r in rows)
    return hero_model.Room(tuple(CODES[ch] for r in rows for ch in r), characters, triggers)


def places(model, start):
    """Every (x, y, js) the hero reaches in the room from start, and the
    events met on the way."""
    todo, seen, events = [start], {start}, set()
    while todo:
        state = todo.pop()
        for direction, up, jump in hero_model.INPUTS:
            nxt, met = hero_model.tick(model, *state, direction, up, jump)
            events.update(e[0] for e in met)
            if nxt and nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen, events


def stands(reached, x, y):
    return any(s[:2] == (x, y) and s[2] == 0 for s in reached)


FLOOR = "################"
AIR = "#..............#"


class HeroMoves(unittest.TestCase):
    def test_ticks_of_the_game(self):
        open_room = room(*[AIR] * 9, FLOOR)
        cases = [
            # (what, state, keys, expected state): one tick each
            ("a walk step is 8 pixels", (64, 256, 0), (RIGHT, False, False), (72, 256, 0)),
            ("a jump rises 16 in its first tick", (64, 256, 0), (NONE, False, True), (64, 240, 3)),
            ("the second rise, then the hang", (64, 240, 3), (NONE, False, False), (64, 224, 4)),
            ("the last hanging tick ends the jump", (64, 224, 6), (NONE, False, False), (64, 224, 1)),
            ("a fall is 16 pixels a tick", (64, 192, 1), (NONE, False, False), (64, 208, 1)),
            ("a fall from 24 below a grid line lands on the grid", (64, 248, 1), (NONE, False, False), (64, 256, 1)),
            ("landing leaves one tick of jump state 1", (64, 256, 1), (NONE, False, True), (64, 256, 0)),
        ]
        for what, state, keys, expected in cases:
            with self.subTest(what):
                self.assertEqual(hero_model.tick(open_room, *state, *keys)[0], expected)

    def test_what_a_jump_and_a_ladder_reach(self):
        step = room(*[AIR] * 8, "#......#.......#", FLOOR)
        reached, _ = places(step, (32, 256, 0))
        self.assertTrue(stands(reached, 224, 224), "one tile up is a jump")
        wall = room(*[AIR] * 7, "#......#.......#", "#......#.......#", FLOOR)
        reached, _ = places(wall, (32, 256, 0))
        self.assertFalse(stands(reached, 224, 192), "two tiles up is not")
        self.assertFalse(any(s[0] > 224 for s in reached))
        ladder = room(*[AIR] * 5, "#.....H#########", "#.....H........#", "#.....H........#",
                      "#.....H........#", FLOOR)
        reached, _ = places(ladder, (32, 256, 0))
        self.assertTrue(stands(reached, 192, 128), "the top of a ladder holds him")
        self.assertTrue(stands(reached, 320, 128))

    def test_a_door_blocks_only_at_the_height_it_stands(self):
        lintel = room(*[AIR] * 7, "#.....#........#", "#.....1........#", FLOOR)
        reached, events = places(lintel, (32, 256, 0))
        self.assertIn(hero_model.DOOR, events)
        self.assertFalse(any(s[0] > 192 for s in reached), "a door under a wall holds")
        open_top = room(*[AIR] * 8, "#.....1........#", FLOOR)
        reached, _ = places(open_top, (32, 256, 0))
        self.assertTrue(stands(reached, 320, 256), "the top of a jump passes over a door with nothing above it")

    def test_water_is_left_where_its_surface_meets_the_ground(self):
        pond = room(*[AIR] * 5, "#~~~~~~........#", "#------#########", "#------#########",
                    "#------#########", FLOOR)
        reached, _ = places(pond, (64, 256, 0))
        self.assertTrue(stands(reached, 320, 160))

    def test_up_beside_a_character_talks_instead_of_climbing(self):
        ladder = room(*[AIR] * 5, "#.....H#########", "#.....H........#", "#.....H........#",
                      "#.....H........#", FLOOR, characters=[(0, 192, 256)])
        reached, events = places(ladder, (192, 256, 0))
        self.assertIn(hero_model.TALK, events)
        self.assertTrue(stands(reached, 320, 128), "a jump onto the ladder still climbs past him")


class StoryRoute(unittest.TestCase):
    """Each case changes a copy of the main world and runs the story up to
    the stage where the fault shows."""

    @classmethod
    def setUpClass(cls):
        cls.names = source.read_tile_names(LEGEND)

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.world = os.path.join(self.tmp.name, "world")
        shutil.copytree(MAIN_WORLD, self.world)

    def edit(self, xy, layer, cells):
        path = os.path.join(self.world, "room_%d_%d.txt" % xy)
        with open(path) as f:
            lines = f.read().split("\n")
        first = lines.index(layer) + 1
        for (col, row), char in cells:
            line = lines[first + row]
            lines[first + row] = line[:col] + char + line[col + 1:]
        with open(path, "w") as f:
            f.write("\n".join(lines))

    def faults(self, until):
        world = source.Source(self.world, self.names).world
        return [str(f) for f in route.check(world, until)]

    def test_faults_are_named_with_the_stage_and_the_room(self):
        cases = [
            # (room, layer, edits, stage to run to, expected)
            ((2, 1), "spawns", [((1, 8), ".")], 0,
             "room (2, 1): characters: slot 2 must hold the cat knight (kind 10), and holds kind 12"),
            ((0, 0), "tiles", [((10, 9), ".")], 0,
             "stage 0, room (0, 1): trap: the hero can get to"),
            ((4, 0), "tiles", [((0, 8), ",")], 0,
             "room (4, 0): leak: the hero can leave this room at (0, 256) and come into room (3, 0)"),
            ((4, 2), "tiles", [((5, 8), "D")], 0,
             "stage 0, room (4, 2): trap: the wizard's fight can start here before the Earth sword"),
            ((4, 2), "spawns", [((9, 8), "."), ((9, 6), "W")], 4,
             "fights: the hooded wizard starts in slot 0 at (288, 192), which is not a free cell on a floor"),
            ((4, 2), "tiles", [((12, 7), "k"), ((13, 7), "k"), ((14, 7), "k")], 4,
             "stage 4, room (4, 2): early: the bell can be picked up at stage 4"),
            ((5, 5), "spawns", [((14, 7), ".")], 8,
             "stage 8, room (5, 4): keys: 2 locked door(s) come within reach here"),
            ((6, 1), "spawns", [((4, 3), ".")], 8,
             "room (6, 1): save-points: no save point the hero can reach here"),
            ((3, 0), "tiles", [((14, 4), "K")], 13,
             "stage 13, room (3, 0): early: サナ (slot 1) can be talked to before a trigger cell"),
            ((1, 0), "spawns", [((5, 8), "f")], 0,
             "room (1, 0), cell (5, 8): creatures: the fish (kind 36)"),
        ]
        for xy, layer, cells, until, expected in cases:
            with self.subTest(expected=expected):
                shutil.rmtree(self.world)
                shutil.copytree(MAIN_WORLD, self.world)
                self.edit(xy, layer, cells)
                faults = self.faults(until)
                self.assertTrue(any(expected in f for f in faults), "\n".join(faults))

    def test_a_stage_whose_pointing_message_cannot_be_read_yet(self):
        saved = dict(route.HINTS)
        self.addCleanup(route.HINTS.update, saved)
        route.HINTS[1] = [(22, 0)]      # the old man's herb message: not before stage 12
        faults = self.faults(1)
        self.assertTrue(any("stage 1, room (3, 4): hints: message 22, which points to the next step" in f
                            for f in faults), "\n".join(faults))

    def test_the_report_tells_the_way_and_the_swordless_fight(self):
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "worldc.py"), "report", MAIN_WORLD],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        out = result.stdout
        self.assertIn("the hooded wizard, room (4, 2): without a sword: yes, at stage 0", out)
        self.assertIn("the knight is within reach again", out)
        self.assertIn("the winged cat, room (6, 0): without a sword: no", out)
        # every stage but the talk beside the beaten wizard names a message that can be read, and quotes it
        for stage in range(18):
            block = out.split(f"stage {stage}: ", 1)[1].split("\nstage ", 1)[0]
            if stage == 5:
                self.assertIn("same room", block)
            else:
                self.assertRegex(block, r"message \d+, (talking to|the story event)")
                self.assertIn("「" if stage not in (2, 17) else "", block)

    def test_the_starter_world_is_refused_at_its_first_step(self):
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "worldc.py"), "check", STARTER_WORLD],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("stage 0, room (2, 1): route: cannot talk to the cat knight (slot 2 of room (2, 1)) "
                      "for the Earth sword: slot 2 of the room holds no character", result.stderr)
        self.assertIn("stage 0, room (6, 0): early: the winged cat's room can be entered at stage 0", result.stderr)


if __name__ == "__main__":
    unittest.main()
