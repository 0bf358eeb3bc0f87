"""The world checker (miltea-worldcheck) over changed copies of the main
world: each breaks one rule, and the checker must name it with the stage,
the room and what is missing; the main world itself keeps them all.

    worldcheck_cases.py CHECKER DATA_DIR   (ctest passes both)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
COMPILER = os.path.join(ROOT, "tools", "world", "worldc.py")
MAIN_WORLD = os.path.join(ROOT, "assets", "world", "main")
STARTER_WORLD = os.path.join(HERE, "starter_world")   # the world before the story could be played
CHECKER = DATA = None


class WorldCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.world = os.path.join(self.tmp.name, "world")
        # The game's data with the world under test in place of the built map.
        self.data = os.path.join(self.tmp.name, "data")
        os.makedirs(self.data)
        for name in os.listdir(DATA):
            if name != "map.mpr":
                os.symlink(os.path.join(DATA, name), os.path.join(self.data, name))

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

    def check(self, *options):
        made = subprocess.run([sys.executable, COMPILER, "build", self.world, "-o",
                               os.path.join(self.data, "map.mpr")], capture_output=True, text=True)
        self.assertEqual(made.returncode, 0, made.stderr)
        result = subprocess.run([CHECKER, "--data", self.data, *options], capture_output=True, text=True)
        return result.returncode, result.stderr

    def test_each_broken_rule_is_named_with_its_stage_and_room(self):
        cases = [
            # (room, layer, edits, expected)
            ((0, 0), "tiles", [((10, 9), ".")],
             "stage 0, room (0, 3): trap: the hero can get to (192, 256) and from there never talk to the cat knight"),
            ((4, 2), "tiles", [((5, 8), "D")],
             "stage 0, room (4, 2): trap: the fight of stage 4 can start here at stage 0, before the hero "
             "holds a sword, and he can then leave the room"),
            ((4, 2), "tiles", [((12, 7), "k"), ((13, 7), "k"), ((14, 7), "k")],
             "stage 4, room (4, 2): early: the bell can be picked up at stage 4"),
            ((5, 5), "spawns", [((14, 7), ".")],
             "stage 8, room (5, 4): keys: 2 locked door(s) come within reach here"),
            ((6, 1), "spawns", [((4, 3), ".")],
             "save-points: no save point the hero can reach here, on the way into the fight of room (6, 0)"),
            ((1, 1), "tiles", [((1, 8), "n")],
             "room (1, 1): doorways: no doorway, yet the game's exits to (1, 0) leave from here"),
            ((0, 0), "tiles", [((7, 5), "D")],
             "room (0, 0), cell (7, 5): doorways: this doorway leads nowhere"),
            ((4, 0), "tiles", [((8, 8), "D")],
             "room (4, 0), cell (8, 8): doorways: this doorway matches no exit"),
            ((6, 0), "tiles", [((8, 2), ".")],
             "room (6, 0), cell (8, 2): boss-doorways: beating the boss here opens a doorway in this cell, "
             "but the map holds none"),
            ((2, 0), "tiles", [((8, 8), "=")],
             "room (2, 0), cell (8, 8): arrivals: an exit from room (2, 1) puts the hero at (280, 256), "
             "inside this wall"),
            ((0, 0), "tiles", [((6, 4), "=")],
             "room (0, 0), cell (6, 4): arrivals: a new game puts the hero at (208, 128), inside this wall"),
            # The early wizard's fight is all that is left in reach: the route
            # must still stop here.
            ((3, 4), "spawns", [((12, 7), "."), ((12, 8), ".")],
             ("stage 1, room (3, 4): story-triggers: no story cell (spawn code 255) in column 12, where the "
              "story's event of this stage starts",
              "stage 1, room (3, 4): route: cannot step on the story cell in column 12 of room (3, 4)")),
            ((3, 8), "spawns", [((3, 2), "."), ((4, 2), ".")],
             "stage 16, room (3, 8): story-triggers: no story cell (spawn code 255) anywhere in the room"),
            ((2, 1), "spawns", [((13, 5), "0")],
             "stage 0, room (2, 1): characters: slot 0 has words of its own from this stage (message 2), "
             "and holds kind 0, no character"),
            ((2, 1), "spawns", [((13, 5), "."), ((2, 0), "k")],
             "room (2, 1): characters: the character in slot 0 (kind 17, at (64, 0)) can never be talked to"),
            ((2, 0), "tiles", [((2, 2), "1")],
             "room (2, 0), cell (2, 2): scenery: the locked door (tile 224) opens to tile 1, and no cell "
             "beside it shows that tile"),
            ((2, 10), "tiles", [((13, 1), "."), ((15, 1), "."), ((14, 0), "."), ((14, 2), ".")],
             "room (2, 10), cell (14, 1): scenery: at stage 0 the story paints this cell with tile 71"),
            ((4, 8), "tiles", [((1, 6), ".")],
             "room (4, 8), cell (3, 6): creatures: the fish (kind 37) swims out of the water"),
            ((4, 7), "tiles", [((9, 9), "k")],
             "room (4, 7), cell (9, 8): creatures: kind 35 walks (or stands) on the ground"),
            # The town's left edge opened onto the shrine's wall.
            ((4, 0), "tiles", [((0, 8), ",")],
             "stage 0, room (4, 0): leak: the hero can leave this room at (0, 256) and come into room (3, 0) at "
             "(480, 256), inside its wall"),
            # The witches' hall without its dais: the hero keeps to the floor.
            ((0, 2), "tiles", [((c, r), "u") for c in range(4, 12) for r in (5, 6, 7, 8)],
             "stage 15, room (0, 2): fights: the boss (kind 31) cannot be reached by the Light sword over enough "
             "of the places its fight takes it: only 270 of 810"),
            # The stone cat, the only one to tell of the last room, up in the air.
            ((0, 12), "spawns", [((6, 7), "."), ((6, 1), "T")],
             "stage 16, room (3, 8): hints: message 34, which points to the next step (step on a story cell of "
             "room (3, 8)), cannot be read by stage 16"),
            # The ending: a hole in the road home, the floor gone under サナ,
            # an enemy left in a slot of the castle's scene.
            ((0, 1), "tiles", [((8, 9), ".")],
             "room (0, 1), cell (8, 8): ending: the ending shows the hero standing at (284, 256), which is not on a floor"),
            ((3, 1), "tiles", [((8, 8), "n")],
             "room (3, 1), cell (8, 7): ending: the ending shows slot 0 (kind 1) standing at (256, 224)"),
            ((2, 1), "spawns", [((12, 8), "a")],
             "room (2, 1), cell (12, 8): ending: the ending's scene here shows slot 4 (kind 33) at (384, 256), "
             "which is no figure"),
        ]
        for xy, layer, cells, expected in cases:
            with self.subTest(expected=expected):
                shutil.rmtree(self.world, ignore_errors=True)
                shutil.copytree(MAIN_WORLD, self.world)
                self.edit(xy, layer, cells)
                status, out = self.check()
                self.assertEqual(status, 1, out)
                for line in [expected] if isinstance(expected, str) else expected:
                    self.assertIn(line, out)

    def test_a_copied_room_is_refused_without_the_route_check_too(self):
        shutil.copytree(MAIN_WORLD, self.world)
        shutil.copy(os.path.join(self.world, "room_1_0.txt"), os.path.join(self.world, "room_2_2.txt"))
        status, out = self.check("--no-route")
        self.assertEqual(status, 1, out)
        self.assertIn("room (2, 2): own-layouts: the same layout as room (1, 0)", out)

    def test_the_starter_world_is_refused_at_its_first_step(self):
        shutil.copytree(STARTER_WORLD, self.world)
        status, out = self.check()
        self.assertEqual(status, 1, out)
        self.assertIn("stage 0, room (2, 1): route: cannot talk to the cat knight (slot 2 of room (2, 1)) "
                      "for the Earth sword: slot 2 of the room holds no character", out)

    def test_the_main_world_keeps_every_rule(self):
        shutil.copytree(MAIN_WORLD, self.world)
        status, out = self.check()
        self.assertEqual(status, 0, out)

    def test_the_report_tells_the_way_and_the_swordless_fight(self):
        shutil.copytree(MAIN_WORLD, self.world)
        self.check()
        result = subprocess.run([CHECKER, "--data", self.data, "--report"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        out = result.stdout
        self.assertIn("the boss (kind 28), room (4, 2): without a sword: yes, at stage 0", out)
        self.assertIn("at stage 0, the story's step is within reach again", out)
        self.assertIn("the boss (kind 29), room (6, 0): without a sword: no (at stage 8 the hero holds the Fire sword)", out)
        self.assertIn("a game over at stage 8 reloads the save file in use: the save point in room (6, 1)", out)
        # every stage but the talk beside the beaten wizard names a message
        # that can be read by then, and quotes its page
        for stage in range(18):
            block = out.split("\nstage %d: " % stage, 1)[1].split("\nstage ", 1)[0].split("\n\n", 1)[0]
            with self.subTest(stage=stage):
                if stage == 5:
                    self.assertIn("same room", block)
                else:
                    self.assertRegex(block, r"message \d+, shown in room \(\d+, \d+\) \(stage \d+\):\n        \S")

    def test_bad_use_and_missing_data(self):
        self.assertEqual(subprocess.run([CHECKER, "--data"], capture_output=True).returncode, 2)
        self.assertEqual(subprocess.run([CHECKER, "--data", DATA, "--report", "--no-route"],
                                        capture_output=True).returncode, 2)
        missing = subprocess.run([CHECKER, "--data", os.path.join(self.tmp.name, "nowhere")],
                                 capture_output=True, text=True)
        self.assertEqual(missing.returncode, 1)
        self.assertIn("map.mpr", missing.stderr)


if __name__ == "__main__":
    CHECKER, DATA = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
