"""The world compiler and checker: the map it writes, and the faults it refuses."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "world", "worldc.py")
MAIN_WORLD = os.path.join(ROOT, "assets", "world", "main")

ROOM = ["::::::::::::::::"] + [":..............:"] * 8 + ["::::::::::::::::"]


def run(*args):
    result = subprocess.run([sys.executable, TOOL] + list(args), capture_output=True, text=True)
    return result.returncode, result.stderr


def layer_offset(x, y, col, row):
    # The map's layers are pictures of the whole world, 112 cells wide.
    return (y * 10 + row) * 112 + x * 16 + col


class WorldCase(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.world = os.path.join(self.tmp.name, "world")

    def small_world(self, rooms, legend=""):
        """A world of earth with the given rooms: {(x, y): text of the room file}."""
        os.makedirs(self.world)
        with open(os.path.join(self.world, "world.txt"), "w") as f:
            f.write("fill earth\ntile . sky\ntile : earth\ntile D doorway\ntile 1 door_blue\n"
                    "tile H ladder_wood\ntile ~ water_surface\n"
                    "spawn . 0\nspawn k 78 key\nspawn s 110 skull\nspawn ! 255\n" + legend)
        for (x, y), text in rooms.items():
            with open(os.path.join(self.world, f"room_{x}_{y}.txt"), "w") as f:
                f.write(text)

    def main_world_copy(self):
        shutil.copytree(MAIN_WORLD, self.world)

    def edit_cell(self, room, layer, col, row, char):
        """Changes one cell of a grid in a room file of the world."""
        path = os.path.join(self.world, "room_%d_%d.txt" % room)
        with open(path) as f:
            lines = f.read().split("\n")
        first = lines.index(layer) + 1
        if layer == "spawns" and "spawns" not in lines:
            raise AssertionError("no spawns grid")
        line = lines[first + row]
        lines[first + row] = line[:col] + char + line[col + 1:]
        with open(path, "w") as f:
            f.write("\n".join(lines))

    def check(self, *options):
        return run("check", self.world, *options)


def room_text(tiles=ROOM, spawns=None, head=""):
    text = head + "tiles\n" + "\n".join(tiles) + "\n"
    if spawns:
        text += "spawns\n" + "\n".join(spawns) + "\n"
    return text


def with_cell(grid, col, row, char):
    grid = list(grid)
    grid[row] = grid[row][:col] + char + grid[row][col + 1:]
    return grid


EMPTY = ["." * 16] * 10


class Compiles(WorldCase):
    def test_layers_are_pictures_of_the_world_after_a_six_byte_header(self):
        tiles = with_cell(with_cell(ROOM, 5, 7, "1"), 14, 8, "D")
        spawns = with_cell(with_cell(EMPTY, 3, 2, "k"), 15, 9, "!")
        self.small_world({(3, 2): room_text(tiles, spawns)})
        out = os.path.join(self.tmp.name, "map.mpr")
        code, err = run("build", self.world, "-o", out)
        self.assertEqual(code, 0, err)
        with open(out, "rb") as f:
            data = f.read()
        self.assertEqual(len(data), 29126)
        tile = lambda x, y, c, r: data[6 + layer_offset(x, y, c, r)]
        spawn = lambda x, y, c, r: data[6 + 14560 + layer_offset(x, y, c, r)]
        self.assertEqual(tile(3, 2, 5, 7), 224)
        self.assertEqual(tile(3, 2, 14, 8), 229)
        self.assertEqual(tile(3, 2, 1, 1), 0)       # sky
        self.assertEqual(tile(3, 2, 0, 0), 10)      # earth wall
        self.assertEqual(tile(2, 2, 15, 7), 10)     # the filled room next door
        self.assertEqual(tile(6, 12, 15, 9), 10)    # the last cell of the world
        self.assertEqual(spawn(3, 2, 3, 2), 78)
        self.assertEqual(spawn(3, 2, 15, 9), 255)
        self.assertEqual(spawn(3, 1, 3, 2), 0)

    def test_room_legend_lines_add_to_the_world_legend(self):
        tiles = with_cell(ROOM, 4, 4, "@")
        self.small_world({(1, 1): room_text(tiles, head="# a room\ntile @ boulder_block\n")})
        out = os.path.join(self.tmp.name, "map.mpr")
        code, err = run("build", self.world, "-o", out)
        self.assertEqual(code, 0, err)
        with open(out, "rb") as f:
            self.assertEqual(f.read()[6 + layer_offset(1, 1, 4, 4)], 11)

    def test_nothing_is_written_for_a_faulty_world(self):
        self.small_world({(0, 0): room_text(with_cell(ROOM, 0, 4, "."))})
        out = os.path.join(self.tmp.name, "map.mpr")
        code, _ = run("build", self.world, "-o", out)
        self.assertEqual(code, 1)
        self.assertFalse(os.path.exists(out))


class SourceFaults(WorldCase):
    def test_each_fault_is_named_with_its_file_and_line(self):
        cases = [
            # (room file text or None, extra world.txt lines, file name, expected)
            (room_text(ROOM[:3] + [":.............:"] + ROOM[4:]), "", "room_1_1.txt",
             "room_1_1.txt:5: tiles row 3 has 15 cells; a room row has 16"),
            (room_text(with_cell(ROOM, 2, 2, "Z")), "", "room_1_1.txt",
             "room_1_1.txt:4: column 3: 'Z' is not in the tile legend"),
            (room_text(ROOM, with_cell(EMPTY, 1, 1, "q")), "", "room_1_1.txt",
             "room_1_1.txt:14: column 2: 'q' is not in the spawn legend"),
            ("tiles\n" + "\n".join(ROOM[:6]) + "\n", "", "room_1_1.txt",
             "room_1_1.txt:8: the tiles grid ends after 6 of 10 rows"),
            ("# only a comment\n", "", "room_1_1.txt", 'room_1_1.txt: has no "tiles" grid'),
            ("tile @ castle_door\n" + room_text(), "", "room_1_1.txt",
             'room_1_1.txt:1: "castle_door" is not a tile of the tile legend'),
            (room_text(), "tile @ 13\n", "room_1_1.txt", "world.txt:12: tile code 13 is not drawn on the tile sheet"),
            (room_text(), "spawn @ 256\n", "room_1_1.txt", 'world.txt:12: spawn code "256" is not a number 0..255'),
            (room_text(), "", "room_7_0.txt", "room (7, 0) lies outside the world"),
            (room_text(), "", "room-1-1.txt", "is neither world.txt nor a room file room_X_Y.txt"),
            (room_text() + "tiles\n", "", "room_1_1.txt", 'room_1_1.txt:12: a second "tiles" grid'),
        ]
        for text, legend, name, expected in cases:
            with self.subTest(expected=expected):
                shutil.rmtree(self.world, ignore_errors=True)
                self.small_world({}, legend)
                with open(os.path.join(self.world, name), "w") as f:
                    f.write(text)
                code, err = self.check()
                self.assertEqual(code, 1)
                self.assertIn(expected, err)

    def test_a_room_without_file_needs_the_fill(self):
        os.makedirs(self.world)
        with open(os.path.join(self.world, "world.txt"), "w") as f:
            f.write("tile . sky\n")
        code, err = self.check()
        self.assertEqual(code, 1)
        self.assertIn('no "fill" line, and room (0, 0) has no file', err)


class RuleFaults(WorldCase):
    def test_the_main_world_keeps_every_rule(self):
        code, err = run("check", MAIN_WORLD)
        self.assertEqual(code, 0, err)

    def test_the_engine_limits(self):
        keys = lambda n: [("k" * max(0, min(16, n - 16 * r))).ljust(16, ".") for r in range(10)]
        skulls = lambda n: ["s" * n + "." * (16 - n)] + ["." * 16] * 9
        # 201 keys (160 + 41) fill the registry exactly; 11 skulls fill the creature table.
        self.small_world({(1, 1): room_text(ROOM, keys(160)), (1, 2): room_text(ROOM, keys(41)),
                          (3, 3): room_text(ROOM, skulls(11))})
        code, err = self.check()
        self.assertNotIn("special-tiles", err)
        self.assertNotIn("room (3, 3)", err)
        self.assertIn("room (1, 1), cell (11, 0): creature-slots: 160 spawn codes in 1..199, the creature "
                      "table has 11 slots; this is code number 12", err)
        # One more of each: the 202nd door or item and the 12th spawn code are named.
        shutil.rmtree(self.world)
        self.small_world({(1, 1): room_text(ROOM, keys(160)), (1, 2): room_text(ROOM, keys(42)),
                          (3, 3): room_text(ROOM, skulls(12))})
        code, err = self.check()
        self.assertEqual(code, 1)
        self.assertIn("room (1, 2), cell (9, 2): special-tiles: the world holds 202 locked doors and items, "
                      "the game's registry keeps 201; this item is number 202", err)
        self.assertIn("room_1_2.txt:15:10]", err)
        self.assertIn("room (3, 3), cell (11, 0): creature-slots: 12 spawn codes", err)

    def test_the_registry_corner(self):
        for layer, room, expected in [
                ("spawns", room_text(ROOM, with_cell(EMPTY, 0, 0, "k")), "an item here counts as taken"),
                ("tiles", room_text(with_cell(ROOM, 0, 0, "1")), "a locked door here counts as opened")]:
            with self.subTest(layer=layer):
                shutil.rmtree(self.world, ignore_errors=True)
                self.small_world({(0, 0): room})
                code, err = self.check()
                self.assertEqual(code, 1)
                self.assertIn("room (0, 0), cell (0, 0): registry-corner: " + expected, err)

    def test_the_edges_of_the_world(self):
        cases = [
            ((0, 4), with_cell(ROOM, 0, 6, "."), "room (0, 4), cell (0, 6): closed-edges: the world's left edge"),
            ((6, 4), with_cell(ROOM, 15, 8, "D"), "room (6, 4), cell (15, 8): closed-edges: the world's right edge"),
            ((2, 12), with_cell(ROOM, 7, 9, "1"), "room (2, 12), cell (7, 9): closed-edges: the world's bottom edge"),
            ((3, 0), with_cell(ROOM, 7, 0, "H"), "room (3, 0), cell (7, 0): closed-edges: the world's top edge"),
            # Open sky in row 0 with a ledge below it: the hero could stand in row 0 and jump out.
            ((3, 0), with_cell(with_cell(ROOM, 7, 0, "."), 7, 1, ":"), "room (3, 0), cell (7, 0)"),
            ((3, 0), with_cell(with_cell(ROOM, 7, 0, "."), 7, 1, "~"), "room (3, 0), cell (7, 0)"),
        ]
        for room, tiles, expected in cases:
            with self.subTest(expected=expected):
                shutil.rmtree(self.world, ignore_errors=True)
                self.small_world({room: room_text(tiles)})
                code, err = self.check()
                self.assertEqual(code, 1)
                self.assertIn(expected, err)
        # Open sky over free space is fine: a jump from row 1 tops out at y = 0.
        shutil.rmtree(self.world)
        self.small_world({(3, 0): room_text(with_cell(with_cell(ROOM, 7, 0, "."), 8, 0, "."))})
        self.assertEqual(self.check(), (0, ""))


class MapFiles(WorldCase):
    def test_a_map_file_is_checked_like_a_source(self):
        out = os.path.join(self.tmp.name, "map.mpr")
        self.assertEqual(run("build", MAIN_WORLD, "-o", out)[0], 0)
        self.assertEqual(run("check", out), (0, ""))
        with open(out, "rb") as f:
            data = bytearray(f.read())
        data[6 + layer_offset(0, 5, 0, 3)] = 0     # a gap in the world's left edge
        with open(out, "wb") as f:
            f.write(data[:-10])
        code, err = run("check", out)
        self.assertEqual(code, 1)
        self.assertIn("holds 29116 bytes, a map holds 29126", err)
        with open(out, "wb") as f:
            f.write(data)
        code, err = run("check", out)
        self.assertIn("room (0, 5), cell (0, 3): closed-edges", err)


if __name__ == "__main__":
    unittest.main()
