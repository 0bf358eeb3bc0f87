"""The game's story tables, as the world has to serve them: which doorway
leads where, what the story writes into rooms, who stands in which creature
slot, which talks and trigger cells move the story on, and where the fights
are.  The route checker (route.py) follows these from a new game to the end.

Rooms are (x, y) on the 7x13 grid; cells (col, row) of a room; places
(x, y) in pixels.  The carried item is 0 none, 1 the bell, 2 the herb.
"""

import mapfile

NEW_GAME = ((0, 0), (208, 128))   # room, hero's place; he falls from there

# -- spawn codes and creature kinds -----------------------------------------

KEY, BELL, HERB = 25, 26, 27
SAVE_POINT, STATUE = 9, 14


def kind_of_spawn(code):
    """The creature kind a spawn code gives on room entry (0: none; the slot
    is still used for codes 1..199)."""
    for first, last, minus in ((14, 25, 13), (46, 57, 33), (78, 85, 53), (110, 121, 77), (142, 157, 97)):
        if first <= code <= last:
            return code - minus
    return 0


def is_character(kind):
    return 1 <= kind <= 24


def sword_at(stage):
    """The sword the hero holds at a stage of the story, on the way this
    story goes: the knight's at stage 1, the wizard's at 6, the shrine's at 14."""
    return 3 if stage >= 14 else 2 if stage >= 6 else 1 if stage >= 1 else 0


SWORD_NAMES = {0: "no sword", 1: "the Earth sword", 2: "the Fire sword", 3: "the Light sword"}

# -- the doorways: room left, condition, room entered, hero's place ----------
# Each row: (room, test(hero_x, hero_y, stage, item), to, place, effects);
# effects may hold "stage" (the new stage) and "item" (the carried item
# after the warp).  The first row whose room and test hold is taken; with
# none, the hero stays.

def _row(room, to, place, test=None, **effects):
    return (room, test or (lambda hx, hy, s, i: True), to, place, effects)


CHANGE_ROOM = [
    _row((1, 0), (1, 1), (40, 256)),
    _row((1, 1), (1, 0), (120, 256)),
    _row((2, 0), (2, 1), (40, 256)),
    _row((2, 1), (2, 0), (280, 256)),
    _row((4, 0), (1, 5), (40, 256), lambda hx, hy, s, i: hx < 256),
    _row((1, 5), (4, 0), (152, 256)),
    _row((3, 2), (4, 2), (40, 256)),
    _row((4, 2), (4, 0), (152, 256), lambda hx, hy, s, i: i == 1, stage=7),
    _row((4, 2), (3, 2), (440, 256)),
    _row((3, 0), (5, 5), (72, 256), lambda hx, hy, s, i: s > 7),
    _row((5, 5), (3, 0), (344, 256)),
    _row((6, 1), (6, 0), (40, 256)),
    _row((6, 0), (6, 1), (40, 96), lambda hx, hy, s, i: hy > 200),
    _row((6, 0), (3, 1), (40, 256)),
    _row((3, 1), (3, 0), (344, 256), lambda hx, hy, s, i: i == 2),
    _row((3, 1), (6, 0), (248, 64)),
    _row((4, 1), (6, 6), (40, 32), lambda hx, hy, s, i: s > 9),
    _row((6, 6), (4, 1), (248, 160)),
    _row((3, 9), (2, 10), (40, 32)),
    _row((2, 10), (3, 9), (40, 256), lambda hx, hy, s, i: hx < 256),
    _row((2, 10), (2, 9), (40, 256)),
    _row((2, 9), (4, 1), (248, 160), lambda hx, hy, s, i: i == 2, stage=12),
    _row((2, 9), (2, 10), (440, 32)),
    _row((4, 0), (5, 7), (408, 256), lambda hx, hy, s, i: hx > 256),
    _row((5, 7), (4, 0), (376, 256)),
    _row((0, 3), (0, 2), (40, 256)),
    _row((0, 2), (0, 3), (40, 32), lambda hx, hy, s, i: hx < 256),
    _row((0, 2), (0, 12), (40, 256), lambda hx, hy, s, i: hx > 256),
    _row((0, 12), (0, 2), (440, 256)),
    _row((1, 12), (3, 12), (40, 256)),
    _row((3, 12), (1, 12), (440, 160)),
    _row((1, 8), (2, 8), (40, 192)),
    _row((2, 8), (1, 8), (440, 192)),
]


def change_room(room, hero_x, hero_y, stage, item):
    """(room entered, place, effects) of the doorway taken, or None."""
    for row_room, test, to, place, effects in CHANGE_ROOM:
        if row_room == room and test(hero_x, hero_y, stage, item):
            return to, place, effects
    return None


# -- what the story writes into the tiles of a room on entry -----------------

def tile_override(room, stage):
    """(col, row, code) written into the room when it is entered at this
    stage, or None."""
    rows = [
        ((4, 2), lambda s: s < 6, (13, 8, 9)),
        ((4, 2), lambda s: s >= 6, (13, 8, 1)),
        ((6, 0), lambda s: s < 9, (8, 2, 0)),
        ((2, 10), lambda s: s < 11, (14, 1, 71)),
        ((4, 0), lambda s: s >= 14, (12, 8, mapfile.DOORWAY)),
        ((0, 2), lambda s: s == 15, (14, 8, 65)),
    ]
    for row_room, test, cell in rows:
        if row_room == room and test(stage):
            return cell
    return None


# The doorway a beaten boss opens: (room, cell).
BOSS_DOORWAY = {(6, 0): (8, 2), (2, 10): (14, 1), (0, 2): (14, 8)}


def room_tiles(world, room, stage, opened=frozenset(), beaten=False):
    """The room's 160 tile codes as the hero meets them at a stage: the
    story's override, the doors in `opened` ({(col, row)}) open, and the
    doorway of a boss beaten in this visit."""
    x, y = room
    codes = [world.tile(x, y, c, r) for c, r in mapfile.room_cells()]
    override = tile_override(room, stage)
    if override:
        c, r, t = override
        codes[r * mapfile.COLS + c] = t
    for c, r in opened:
        t = codes[r * mapfile.COLS + c]
        if mapfile.is_door(t):
            codes[r * mapfile.COLS + c] = OPENED_DOOR[t]
    if beaten and room in BOSS_DOORWAY:
        c, r = BOSS_DOORWAY[room]
        codes[r * mapfile.COLS + c] = mapfile.DOORWAY
    return tuple(codes)


OPENED_DOOR = {224: 1, 225: 2, 226: 65, 227: 71, 228: 0}
DOOR_COLOURS = {224: "blue", 225: "orange", 226: "magenta", 227: "green", 228: "cyan"}

# -- who stands in which slot --------------------------------------------------

class Slot:
    def __init__(self, kind, x, y):
        self.kind, self.x, self.y = kind, x, y


def spawned_slots(world, room):
    """The creature slots a room's spawn layer fills, in reading order: a
    list of Slot (kind 0 for codes that give none), at most 11; items
    already taken are the caller's business."""
    x, y = room
    slots = []
    for c, r in mapfile.room_cells():
        u = world.spawn(x, y, c, r)
        if mapfile.is_creature_spawn(u) and len(slots) < mapfile.CREATURE_SLOTS:
            slots.append(Slot(kind_of_spawn(u), 32 * c, 32 * r))
    while len(slots) < mapfile.CREATURE_SLOTS:
        slots.append(Slot(0, 0, 0))
    return slots


def placed_slots(world, room, stage):
    """The slots after the story's placement on entering the room at this
    stage (only the kinds and places matter here)."""
    slots = spawned_slots(world, room)

    def put(i, kind, x=None, y=None):
        slots[i].kind = kind
        if x is not None:
            slots[i].x = x
        if y is not None:
            slots[i].y = y

    if room == (4, 2) and stage == 4:
        put(0, 28)
        for i in range(2, 6):
            put(i, 61)
        for i in range(6, 11):
            put(i, 59)
    elif room == (3, 4) and stage > 4:
        put(5, 0)
    elif room == (6, 0) and stage == 8:
        for i in range(1, 11):
            put(i, 48 if i <= 2 else 49 if i <= 5 else 50)
        put(0, 29, 256, 128)
    elif room == (2, 10) and stage == 10:
        put(0, 30, 416, 128)
        for i in range(1, 7):
            put(i, 62, 0, 32 * i + 64)
        for i in range(7, 11):
            put(i, 61)
    elif room == (3, 0) and stage > 12:
        put(1, 3, 448, 256)
    elif room == (4, 0) and stage > 12:
        put(0, 23, 288, 256)
    elif room == (3, 1) and stage > 12:
        put(0, 0)
    elif room == (4, 2) and stage > 12:
        put(0, 0)
    elif room == (0, 2) and stage == 15:
        put(0, 31, 96, 96)
        put(1, 32, 360, 96)
    elif room == (3, 8) and stage == 17:
        put(0, 70)
        put(1, 69, 64, 192)
        put(2, 69, 416, 192)
    return slots


# -- talks -------------------------------------------------------------------
# (room, slot or None for any, stage test, message, new stage or None)

TALKS = [
    ((1, 1), 0, lambda s: s >= 13, 33, None), ((1, 1), 1, lambda s: s >= 13, 27, None),
    ((1, 1), 2, lambda s: s >= 13, 25, None), ((1, 1), 3, lambda s: s >= 13, 26, None),
    ((1, 1), None, lambda s: s >= 7, 13, None),
    ((1, 1), 0, lambda s: True, 6, None), ((1, 1), 1, lambda s: True, 5, None),
    ((1, 1), 2, lambda s: True, 3, None), ((1, 1), 3, lambda s: True, 4, None),
    ((0, 12), 0, lambda s: True, 34, None),
    ((3, 1), 0, lambda s: s >= 12, 21, None), ((3, 1), 1, lambda s: s >= 12, 20, None),
    ((3, 1), 0, lambda s: True, 17, None), ((3, 1), 1, lambda s: s == 9, 18, 10),
    ((3, 1), 1, lambda s: s >= 10, 19, None),
    ((4, 0), 0, lambda s: s >= 15, 32, None),
    ((3, 0), 1, lambda s: s >= 14, 30, None), ((3, 0), 0, lambda s: s >= 13, 28, None),
    ((3, 0), 0, lambda s: s < 7, 16, None), ((3, 0), None, lambda s: s >= 7, 13, None),
    ((4, 2), 0, lambda s: s == 5, 11, 6), ((4, 2), 0, lambda s: s >= 6, 12, None),
    ((3, 4), 5, lambda s: True, 9, None),
    ((2, 1), 0, lambda s: s >= 13, 2, None), ((2, 1), 2, lambda s: s >= 13, 24, None),
    ((2, 1), 3, lambda s: s >= 13, 23, None), ((2, 1), 3, lambda s: s == 12, 22, 13),
    ((2, 1), 3, lambda s: s == 7, 14, 8), ((2, 1), 3, lambda s: s >= 8, 15, None),
    ((2, 1), None, lambda s: s >= 7, 13, None), ((2, 1), 0, lambda s: True, 2, None),
    ((2, 1), 2, lambda s: s == 0, 0, 1), ((2, 1), 2, lambda s: True, 7, None),
    ((2, 1), 3, lambda s: True, 1, None),
]


def talk_row(room, slot, stage):
    """(message, new stage or None) of a talk, or None without a row."""
    for row_room, row_slot, test, message, new_stage in TALKS:
        if row_room == room and row_slot in (None, slot) and test(stage):
            return message, new_stage
    return None


# -- story events at trigger cells: (stage test, room, column or None, new
# stage, message shown)

EVENTS = [
    (lambda s: s == 1, (3, 4), 12, 2, 8), (lambda s: s == 2, (3, 4), 13, 3, 9),
    (lambda s: s == 13, (3, 0), None, 14, 29), (lambda s: s == 14, (4, 0), None, 15, 31),
    (lambda s: s == 16, (3, 8), None, 17, 35), (lambda s: s < 4, (4, 2), None, 4, 10),
]


def event_row(room, col, stage):
    """(new stage, message) of the event a trigger cell starts, or None."""
    for test, row_room, row_col, new_stage, message in EVENTS:
        if test(stage) and row_room == room and row_col in (None, col):
            return new_stage, message
    return None


def event_at(room, col, stage):
    row = event_row(room, col, stage)
    return row[0] if row else None


# -- the fights: room, stage, boss, stage after the win ------------------------

FIGHTS = {
    4: ((4, 2), "the hooded wizard", 5),
    8: ((6, 0), "the winged cat", 9),
    10: ((2, 10), "the giant fish", 11),
    15: ((0, 2), "the two witches", 16),
    17: ((3, 8), "the girl on the cloud", None),
}

# The room whose way leads into each fight: a save point waits there.
BEFORE_FIGHTS = {(4, 2): (3, 2), (6, 0): (6, 1), (2, 10): (3, 9), (0, 2): (0, 3), (3, 8): (2, 8)}

# Who the talk table's characters are (their messages speak as them): the
# kinds that must stand in those slots.
CHARACTER_KINDS = {
    ((2, 1), 0): (17,), ((2, 1), 1): (9,), ((2, 1), 2): (10,), ((2, 1), 3): (12,),
    ((1, 1), 0): (16,), ((1, 1), 1): (18,), ((1, 1), 2): (21, 22), ((1, 1), 3): (15,),
    ((3, 1), 0): (1, 2, 3, 4), ((3, 1), 1): (20,), ((3, 0), 0): (19,),
    ((3, 4), 5): (23, 24), ((4, 2), 0): (23, 24), ((0, 12), 0): (14,),
}

# The ending's scenes: room, figures placed (x, y), and the first slot the
# ending leaves as the room spawned it.
ENDING_SCENES = [
    ((0, 0), [(352, 256), (384, 256), (288, 256)], 2),
    ((3, 1), [(256, 224), (352, 224)], 3),
    ((2, 1), [(416, 160), (320, 192)], 2),
    ((3, 8), [(384, 192), (320, 192)], 11),
]
ENDING_WALK = (0, 1)   # the road home: the hero and サナ walk its floor at y 256

# Characters the talk table speaks of, for the messages of the checker.
WHO = {
    ((2, 1), 0): "the king", ((2, 1), 2): "the cat knight", ((2, 1), 3): "the wise old man",
    ((1, 1), 0): "the father", ((1, 1), 1): "the mother", ((1, 1), 2): "チャコ", ((1, 1), 3): "アオ",
    ((3, 1), 0): "サナ", ((3, 1), 1): "シロ", ((3, 0), 0): "the shrine's keeper", ((3, 0), 1): "サナ",
    ((4, 2), 0): "the wizard", ((3, 4), 5): "the hooded man", ((4, 0), 0): "the wizard",
    ((0, 12), 0): "the stone cat",
}
