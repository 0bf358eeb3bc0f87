"""The world map as the game holds it, and its file "map.mpr".

The world is 7 room columns by 13 room rows; a room is 16 tile columns by
10 tile rows.  Two layers of one byte per cell: the tile layer (which tile
of the tile sheet, and so how the hero may pass) and the spawn layer (what
appears there when the room is entered).

map.mpr: a 6-byte header the game ignores, then the tile layer, then the
spawn layer, each one picture of the whole world 112 cells wide and 130
high, stored row by row from the top left: the byte of room (x, y), tile
(col, row) is at ((y * 10 + row) * 112) + x * 16 + col within its layer.
"""

import os
import re

ROOMS_X, ROOMS_Y = 7, 13
COLS, ROWS = 16, 10
LAYER_BYTES = ROOMS_X * COLS * ROOMS_Y * ROWS      # 14560
HEADER = b"MILMAP"                                 # ignored by the game
FILE_BYTES = len(HEADER) + 2 * LAYER_BYTES         # 29126
SPECIAL_TILES = 201                                # entries of the game's registry
CREATURE_SLOTS = 11

ITEM_SPAWNS = (78, 79, 80)                         # key, bell, herb
STORY_TRIGGER = 255


def _read_tile_classes():
    """The game's table of tile classes, read from its own header so that
    the tools and the game cannot disagree: the first wall column and the
    code ranges of the ladders, the water, the doors and the doorway."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          '..', '..', 'src', 'world', 'tile_codes.h')
    with open(header, encoding='utf-8') as f:
        text = f.read()
    column = re.search(r'kFirstWallColumn = (\d+);', text)
    ranges = re.findall(r'\{(\d+), (\d+), TileClass::(\w+)\}', text)
    opened = re.findall(r'case (\d+): return (\d+);', text)
    if not column or not ranges or not opened:
        raise RuntimeError(f'{header}: the table of tile classes is not where it was')
    return (int(column.group(1)), [(int(a), int(b), name.lower()) for a, b, name in ranges],
            {int(door): int(left) for door, left in opened})


# OPENED_DOOR: the tile an opened door leaves behind, by its code.
FIRST_WALL_COLUMN, _TILE_RANGES, OPENED_DOOR = _read_tile_classes()


def tile_class(t):
    """How the game treats tile code t: 'free', 'solid', 'ladder', 'water',
    'door' or 'doorway'."""
    for first, last, name in _TILE_RANGES:
        if first <= t <= last:
            return name
    return 'solid' if t % 32 >= FIRST_WALL_COLUMN else 'free'


DOORWAY = next(first for first, _, name in _TILE_RANGES if name == 'doorway')


def is_solid(t):
    return tile_class(t) == 'solid'


def is_ladder(t):
    return tile_class(t) == 'ladder'


def is_water(t):
    return tile_class(t) == 'water'


def is_door(t):
    return tile_class(t) == 'door'


def is_creature_spawn(u):
    """Spawn codes that take a creature slot when the room is entered."""
    return 1 <= u <= 199


def offset(x, y, col, row):
    """Position of a cell within a layer of the file."""
    return (y * ROWS + row) * (ROOMS_X * COLS) + x * COLS + col


def cells():
    """Every cell of the world in the file's reading order."""
    for y in range(ROOMS_Y):
        for row in range(ROWS):
            for x in range(ROOMS_X):
                for col in range(COLS):
                    yield x, y, col, row


def room_cells():
    """The cells of one room, rows top to bottom, columns left to right: the
    order in which the game fills the creature slots."""
    for row in range(ROWS):
        for col in range(COLS):
            yield col, row


class World:
    """The two layers, addressed by room and cell."""

    def __init__(self):
        self.tiles = bytearray(LAYER_BYTES)
        self.spawns = bytearray(LAYER_BYTES)

    def tile(self, x, y, col, row):
        return self.tiles[offset(x, y, col, row)]

    def spawn(self, x, y, col, row):
        return self.spawns[offset(x, y, col, row)]

    def set_tile(self, x, y, col, row, code):
        self.tiles[offset(x, y, col, row)] = code

    def set_spawn(self, x, y, col, row, code):
        self.spawns[offset(x, y, col, row)] = code

    def special_cells(self):
        """The registry the game builds while loading: every locked door of
        the tile layer, then every item of the spawn layer, in file order, as
        (x, y, col, row, type) with type 1..5 for the door colours, 6 for an
        item.  Not cut at 201: the checker counts them all."""
        found = []
        for x, y, col, row in cells():
            t = self.tile(x, y, col, row)
            if is_door(t):
                found.append((x, y, col, row, t - 223))
        for x, y, col, row in cells():
            if self.spawn(x, y, col, row) in ITEM_SPAWNS:
                found.append((x, y, col, row, 6))
        return found

    def to_bytes(self):
        return HEADER + bytes(self.tiles) + bytes(self.spawns)

    @classmethod
    def from_bytes(cls, data):
        """A world from the bytes of a map file; what a short file lacks stays 0,
        as in the game, and so does the second return value say."""
        world = cls()
        body = data[len(HEADER):FILE_BYTES]
        tiles = body[:LAYER_BYTES]
        spawns = body[LAYER_BYTES:]
        world.tiles[:len(tiles)] = tiles
        world.spawns[:len(spawns)] = spawns
        return world, len(data) >= FILE_BYTES
