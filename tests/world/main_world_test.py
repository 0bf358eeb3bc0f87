"""The main world as a player meets it: what stands where he comes in."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "world"))

import mapfile  # noqa: E402
import source  # noqa: E402

MAIN_WORLD = os.path.join(ROOT, "assets", "world", "main")
LEGEND = os.path.join(ROOT, "assets", "pictures", "tiles.legend")

# Spawn codes from the green skull on are the enemies (below them: items,
# characters, the save point and the statue).
FIRST_ENEMY_CODE = 110


def is_enemy(code):
    return FIRST_ENEMY_CODE <= code <= 199


class WhereTheHeroComesIn(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.world = source.Source(MAIN_WORLD, source.read_tile_names(LEGEND)).world

    def side_arrivals(self):
        """(room, row, column he stands in, step inwards) of every crossing of
        a room's side, both cells open."""
        w = self.world
        last = mapfile.COLS - 1
        for y in range(mapfile.ROOMS_Y):
            for x in range(mapfile.ROOMS_X - 1):
                for row in range(mapfile.ROWS):
                    if mapfile.is_solid(w.tile(x, y, last, row)) or mapfile.is_solid(w.tile(x + 1, y, 0, row)):
                        continue
                    yield (x + 1, y), row, 0, 1      # walking east into the room on the right
                    yield (x, y), row, last, -1      # walking west into the room on the left

    def test_no_enemy_spawns_within_two_cells_of_a_side_he_walks_in_by(self):
        # A creature spawned beside the hero's arrival touches him before he
        # has seen it: a hit nobody can avoid.
        crowded = []
        for (x, y), row, col, inwards in self.side_arrivals():
            for step in range(3):
                c = col + inwards * step
                if is_enemy(self.world.spawn(x, y, c, row)):
                    crowded.append(f"room ({x}, {y}), cell ({c}, {row})")
        self.assertEqual(crowded, [])


if __name__ == "__main__":
    unittest.main()
