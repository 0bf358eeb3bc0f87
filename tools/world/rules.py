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

The rules about the story and the exits (left out with --no-story, for
small worlds made for tests):

doorways         every room that an exit of the game leaves from has a
                 doorway (229); where the exit depends on the hero's place,
                 a doorway on each side: rooms (4, 0) and (0, 2) one left and
                 one right of x = 256 (column 8, x = 256 itself, matches
                 neither), room (2, 10) one left of x = 256 and one at or
                 right of it, room (6, 0) one above and one below y = 200
                 (rows 0..5 and 7..9; in row 6 the hero's y may lie on
                 either side).  The doorways the story opens count: (12, 8)
                 of room (4, 0) from stage 14, and the cells where a beaten
                 boss opens the way out, (8, 2) of (6, 0), (14, 1) of
                 (2, 10) and (14, 8) of (0, 2).  A doorway in a room no exit
                 leaves from leads nowhere.
boss-doorways    the three boss cells hold the doorway in the map itself:
                 the story covers them until the fight is won, and a game
                 saved after the fight and loaded again finds its way out
                 only in the map.
arrivals         where an exit puts the hero, and where a new game starts
                 ((208, 128) in room (0, 0)), the cells he covers are free of
                 walls.
own-layouts      no two rooms share a layout (the same walls, ladders, water, doors
                 and doorways in every cell): each place is a place of its own,
                 not a copy with other pictures.
story-triggers   the story's trigger cells (spawn code 255) are in place: in
                 columns 12 and 13 of room (3, 4), and somewhere in rooms
                 (3, 0), (4, 0), (3, 8) and (4, 2).
route, ...       the story can be played from a new game to its end: see
                 route.py for these rules (left out with --no-route too).
"""

import mapfile
from mapfile import COLS, ROWS, ROOMS_X, ROOMS_Y, SPECIAL_TILES, CREATURE_SLOTS

# The game's exits, by room left: (room, room entered, where the hero
# arrives).  Rows with a condition are listed like the others: the checker
# needs the rooms and places, not the conditions.  EXITS, SIDES, NEW_GAME,
# STORY_DOORWAYS, BOSS_DOORWAYS and TRIGGERS copy the game's own tables, as
# story.py does: tests/world/checker_tables_test.cpp holds them to the game.
EXITS = [
    ((1, 0), (1, 1), (40, 256)), ((1, 1), (1, 0), (120, 256)),
    ((2, 0), (2, 1), (40, 256)), ((2, 1), (2, 0), (280, 256)),
    ((4, 0), (1, 5), (40, 256)), ((1, 5), (4, 0), (152, 256)),
    ((3, 2), (4, 2), (40, 256)), ((4, 2), (3, 2), (440, 256)),
    ((4, 2), (4, 0), (152, 256)), ((3, 0), (5, 5), (72, 256)),
    ((5, 5), (3, 0), (344, 256)), ((6, 1), (6, 0), (40, 256)),
    ((6, 0), (6, 1), (40, 96)), ((6, 0), (3, 1), (40, 256)),
    ((3, 1), (3, 0), (344, 256)), ((3, 1), (6, 0), (248, 64)),
    ((4, 1), (6, 6), (40, 32)), ((6, 6), (4, 1), (248, 160)),
    ((3, 9), (2, 10), (40, 32)), ((2, 10), (3, 9), (40, 256)),
    ((2, 10), (2, 9), (40, 256)), ((2, 9), (4, 1), (248, 160)),
    ((2, 9), (2, 10), (440, 32)), ((4, 0), (5, 7), (408, 256)),
    ((5, 7), (4, 0), (376, 256)), ((0, 3), (0, 2), (40, 256)),
    ((0, 2), (0, 3), (40, 32)), ((0, 2), (0, 12), (40, 256)),
    ((0, 12), (0, 2), (440, 256)), ((1, 12), (3, 12), (40, 256)),
    ((3, 12), (1, 12), (440, 160)), ((1, 8), (2, 8), (40, 192)),
    ((2, 8), (1, 8), (440, 192)),
]
NEW_GAME = ((0, 0), (208, 128))

# Rooms whose exit depends on where the hero stands in the doorway: each
# side is (what it is called, room it leads to, test of a doorway cell).
# A doorway is taken standing exactly in its column, at x = 32 * col.
SIDES = {
    (4, 0): [("left of x = 256", (1, 5), lambda c, r: 32 * c < 256),
             ("right of x = 256", (5, 7), lambda c, r: 32 * c > 256)],
    (0, 2): [("left of x = 256", (0, 3), lambda c, r: 32 * c < 256),
             ("right of x = 256", (0, 12), lambda c, r: 32 * c > 256)],
    (2, 10): [("left of x = 256", (3, 9), lambda c, r: 32 * c < 256),
              ("at or right of x = 256", (2, 9), lambda c, r: 32 * c >= 256)],
    (6, 0): [("above y = 200", (3, 1), lambda c, r: 32 * r + 31 < 200),
             ("below y = 200", (6, 1), lambda c, r: 32 * r > 200)],
}
# Doorways the story writes: (room, cell, what opens it).
STORY_DOORWAYS = [
    ((4, 0), (12, 8), "the story opens it from stage 14"),
    ((6, 0), (8, 2), "the winged cat's defeat opens it"),
    ((2, 10), (14, 1), "the giant fish's defeat opens it"),
    ((0, 2), (14, 8), "the witches' defeat opens it"),
]
BOSS_DOORWAYS = STORY_DOORWAYS[1:]
# Trigger cells: (room, column or None for anywhere in the room).
TRIGGERS = [((3, 4), 12), ((3, 4), 13), ((3, 0), None), ((4, 0), None),
            ((3, 8), None), ((4, 2), None)]


class Problem:
    def __init__(self, rule, room, cell, text, layer="tiles"):
        self.rule, self.room, self.cell, self.text, self.layer = rule, room, cell, text, layer

    def format(self, where=None):
        place = f"room {self.room}"
        if self.cell is not None:
            place += f", cell {self.cell}"
        located = where(*self.room, *self.cell, self.layer) if where and self.cell else None
        return f"{place}: {self.rule}: {self.text}" + (f" [{located}]" if located else "")


def check(world, drawn=None, story=True, route=True):
    """Every rule the world breaks, as Problems; drawn is the set of tile
    codes on the tile sheet (None: not checked).  With story and route, the
    route check follows the story from a new game to the end."""
    problems = []
    problems += _special_tiles(world)
    problems += _creature_slots(world)
    problems += _closed_edges(world)
    if drawn is not None:
        problems += _tile_codes(world, drawn)
    if story:
        problems += _doorways(world)
        problems += _arrivals(world)
        problems += _triggers(world)
        if route and not problems:
            import route as route_check
            problems += route_check.check(world)
        problems += _own_layouts(world)     # a world of copies can still be played: say both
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


def _own_layouts(world):
    first_with = {}
    problems = []
    for y in range(ROOMS_Y):
        for x in range(ROOMS_X):
            layout = tuple(mapfile.tile_class(world.tile(x, y, c, r)) for c, r in mapfile.room_cells())
            if all(k == "solid" for k in layout):
                continue        # rock, where no room is
            if layout in first_with:
                problems.append(Problem("own-layouts", (x, y), None,
                                        f"the same layout as room {first_with[layout]}: every cell "
                                        "passes as there; give this place a shape of its own"))
            else:
                first_with[layout] = (x, y)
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


def _doorway_cells(world, room):
    x, y = room
    cells = [(c, r) for c, r in mapfile.room_cells() if world.tile(x, y, c, r) == mapfile.DOORWAY]
    for story_room, cell, _ in STORY_DOORWAYS:
        if story_room == room and cell not in cells:
            cells.append(cell)
    return cells


def _doorways(world):
    problems = []
    leaving = {}
    for room, to, _ in EXITS:
        leaving.setdefault(room, []).append(to)
    for y in range(ROOMS_Y):
        for x in range(ROOMS_X):
            room = (x, y)
            cells = _doorway_cells(world, room)
            if room not in leaving:
                if cells:
                    problems.append(Problem("doorways", room, cells[0],
                                            "this doorway leads nowhere: no exit of the game leaves this room"))
                continue
            if not cells:
                targets = " and ".join(str(t) for t in leaving[room])
                problems.append(Problem("doorways", room, None,
                                        f"no doorway, yet the game's exits to {targets} leave from here"))
                continue
            sides = SIDES.get(room)
            if sides is None:
                continue
            for cell in cells:
                if not any(test(*cell) for _, _, test in sides):
                    problems.append(Problem(
                        "doorways", room, cell,
                        "this doorway matches no exit: the exits of this room need the hero "
                        + " or ".join(name for name, _, _ in sides)))
            for name, to, test in sides:
                if not any(test(*cell) for cell in cells):
                    problems.append(Problem("doorways", room, None,
                                            f"no doorway {name} for the exit to {to}"))
    for room, cell, opened_by in BOSS_DOORWAYS:
        if world.tile(*room, *cell) != mapfile.DOORWAY:
            problems.append(Problem(
                "boss-doorways", room, cell,
                f"must hold the doorway (229): {opened_by}, and a game loaded after the fight "
                "finds it only in the map"))
    return problems


def _covered_cells(hero_x, hero_y):
    cols = [hero_x // 32] + ([hero_x // 32 + 1] if hero_x % 32 else [])
    rows = [hero_y // 32] + ([hero_y // 32 + 1] if hero_y % 32 else [])
    return [(c, r) for r in rows for c in cols]


def _arrivals(world):
    problems = []
    arrivals = [(to, hero, f"an exit from room {room}") for room, to, hero in EXITS]
    arrivals.append((NEW_GAME[0], NEW_GAME[1], "a new game"))
    for room, (hero_x, hero_y), coming in arrivals:
        for cell in _covered_cells(hero_x, hero_y):
            if mapfile.is_solid(world.tile(*room, *cell)):
                problems.append(Problem(
                    "arrivals", room, cell,
                    f"{coming} puts the hero at ({hero_x}, {hero_y}), inside this wall"))
                break
    return problems


def _triggers(world):
    problems = []
    for room, column in TRIGGERS:
        x, y = room
        cells = [(c, r) for c, r in mapfile.room_cells()
                 if world.spawn(x, y, c, r) == mapfile.STORY_TRIGGER and column in (None, c)]
        if not cells:
            where = f"in column {column}" if column is not None else "anywhere in the room"
            problems.append(Problem("story-triggers", room, None,
                                    f"no story trigger cell (spawn code 255) {where}; "
                                    "the story's event there would never start"))
    return problems
