"""The rules a world must keep for the game to run it as meant.

Each rule guards something the game relies on and never checks itself:

special-tiles    at most 201 locked doors and items together: the game's
                 registry of special tiles has 201 entries.
creature-slots   at most 11 spawn codes in 1..199 in one room: the creature
                 table has 11 slots.
registry-corner  no locked door or item at cell (0, 0) of room (0, 0) while
                 the registry has empty entries: every empty entry names that
                 cell as "opened / taken", so the door would open by itself
                 and the item never appear.
closed-edges     the hero cannot walk, fall, climb, swim or jump out of the
                 7x13 world: the outermost column of the left and right
                 rooms and the bottom row of the bottom rooms are walls; in
                 the top rooms a cell of row 0 is a wall, or neither it nor
                 the cell below offers a hold (wall, ladder, water), so a jump
                 from row 1 tops out at y = 0 and never leaves.
tile-codes       every tile code is a tile drawn on the tile sheet.

The world's story, its route and its own layouts are checked over the game
itself by miltea-worldcheck (tools/worldcheck/), once the map is built.
"""

import mapfile
from mapfile import COLS, ROWS, ROOMS_X, ROOMS_Y, SPECIAL_TILES, CREATURE_SLOTS

class Problem:
    def __init__(self, rule, room, cell, text, layer="tiles"):
        self.rule, self.room, self.cell, self.text, self.layer = rule, room, cell, text, layer

    def format(self, where=None):
        place = f"room {self.room}"
        if self.cell is not None:
            place += f", cell {self.cell}"
        located = where(*self.room, *self.cell, self.layer) if where and self.cell else None
        return f"{place}: {self.rule}: {self.text}" + (f" [{located}]" if located else "")


def check(world, drawn=None):
    """Every rule the world breaks, as Problems; drawn is the set of tile
    codes on the tile sheet (None: not checked)."""
    problems = []
    problems += _special_tiles(world)
    problems += _creature_slots(world)
    problems += _closed_edges(world)
    if drawn is not None:
        problems += _tile_codes(world, drawn)
    return problems


def _special_tiles(world):
    found = world.special_cells()
    problems = []
    if len(found) > SPECIAL_TILES:
        x, y, col, row, kind = found[SPECIAL_TILES]
        problems.append(Problem(
            "special-tiles", (x, y), (col, row),
            f"the world holds {len(found)} locked doors and items, the game's registry keeps "
            f"{SPECIAL_TILES}; this {'item' if kind == 6 else 'door'} is number {SPECIAL_TILES + 1}",
            "spawns" if kind == 6 else "tiles"))
    elif len(found) < SPECIAL_TILES:
        corner = [f for f in found if f[:4] == (0, 0, 0, 0)]
        if corner:
            item = corner[0][4] == 6
            problems.append(Problem(
                "registry-corner", (0, 0), (0, 0),
                ("an item here counts as taken" if item else "a locked door here counts as opened")
                + " from the start: the registry's empty entries all name this cell",
                "spawns" if item else "tiles"))
    return problems


def _creature_slots(world):
    problems = []
    for y in range(ROOMS_Y):
        for x in range(ROOMS_X):
            spawns = [(c, r) for c, r in mapfile.room_cells()
                      if mapfile.is_creature_spawn(world.spawn(x, y, c, r))]
            if len(spawns) > CREATURE_SLOTS:
                problems.append(Problem(
                    "creature-slots", (x, y), spawns[CREATURE_SLOTS],
                    f"{len(spawns)} spawn codes in 1..199, the creature table has "
                    f"{CREATURE_SLOTS} slots; this is code number {CREATURE_SLOTS + 1}", "spawns"))
    return problems


def _open_top_cell(world, x, col):
    top, below = world.tile(x, 0, col, 0), world.tile(x, 0, col, 1)
    if mapfile.is_solid(top):
        return False
    holds = lambda t: mapfile.is_solid(t) or mapfile.is_ladder(t) or mapfile.is_water(t)
    return mapfile.is_ladder(top) or mapfile.is_water(top) or holds(below)


def _closed_edges(world):
    problems = []

    def edge(rooms, cells, is_open, side, needs):
        for x, y in rooms:
            open_cells = [cell for cell in cells if is_open(x, y, *cell)]
            if open_cells:
                problems.append(Problem(
                    "closed-edges", (x, y), open_cells[0],
                    f"the world's {side} edge is open at {len(open_cells)} cell(s) from here on: "
                    f"{needs}, or the hero can leave the world"))

    not_wall = lambda x, y, c, r: not mapfile.is_solid(world.tile(x, y, c, r))
    edge([(0, y) for y in range(ROOMS_Y)], [(0, r) for r in range(ROWS)], not_wall, "left",
         "column 0 of the left rooms must be walls")
    edge([(ROOMS_X - 1, y) for y in range(ROOMS_Y)], [(COLS - 1, r) for r in range(ROWS)], not_wall,
         "right", f"column {COLS - 1} of the right rooms must be walls")
    edge([(x, ROOMS_Y - 1) for x in range(ROOMS_X)], [(c, ROWS - 1) for c in range(COLS)], not_wall,
         "bottom", f"row {ROWS - 1} of the bottom rooms must be walls")
    edge([(x, 0) for x in range(ROOMS_X)], [(c, 0) for c in range(COLS)],
         lambda x, y, c, r: _open_top_cell(world, x, c), "top",
         "a cell of row 0 of the top rooms must be a wall, or neither it nor the cell below "
         "may be a wall, ladder or water")
    return problems


def _tile_codes(world, drawn):
    problems = []
    for y in range(ROOMS_Y):
        for x in range(ROOMS_X):
            for c, r in mapfile.room_cells():
                t = world.tile(x, y, c, r)
                if t not in drawn:
                    problems.append(Problem("tile-codes", (x, y), (c, r),
                                            f"tile code {t} is not drawn on the tile sheet"))
                    break
    return problems
