"""How the hero moves through one room, tick by tick, as the game moves him.

This is the movement part of the play tick, written again for the route
checker: the one direction key a tick (Left, Right, Up, Down in that order,
the first held one acts), the jump key, support and falling, the ceiling,
water, the jump's rise and hang, the edges of the play area, doorways,
locked doors and talking.  Positions are multiples of 8; a state is the
hero's (x, y, jump state) at the end of a tick.

The checker drives it with every useful combination of keys:
    none, Left, Right, Up, Down, Left+Up, Right+Up   (the direction keys;
    with Left or Right held, Up still swims)
each with and without the jump key.

Tile codes are those of mapfile: solid (column 8 and up of the sheet),
ladders 192..196, water 197..199, locked doors 224..228, the doorway 229.
A room's tiles are a tuple of 160 codes, row by row; the cells one step
outside the room hold 0 (free space), like the game's border.
"""

from mapfile import COLS, ROWS, DOORWAY, is_door, is_ladder, is_solid, is_water

RIGHTMOST_X = 480
LOWEST_Y = 288

# (acting direction, Up held, Jump held)
NONE, LEFT, RIGHT, UP, DOWN = range(5)
INPUTS = [(d, up, jump)
          for d, up in ((NONE, False), (LEFT, False), (RIGHT, False), (UP, True), (DOWN, False),
                        (LEFT, True), (RIGHT, True))
          for jump in (False, True)]

# What a tick can end in besides a new place in the room.
EDGE = "edge"          # (EDGE, dx, dy, x, y, js): the neighbouring room, entered there
DOORWAY_UP = "doorway" # (DOORWAY_UP, x, y, js): Up in a doorway, the exit table decides
TALK = "talk"          # (TALK, slot): Up beside a character; the hero stays
DOOR = "door"          # (DOOR, col, row): walked into a locked door (a key would open it)


class Room:
    """The tiles of one room as the hero meets them, with its characters'
    places (for talking) and, per cell, whether a story trigger lies there."""

    def __init__(self, tiles, characters=(), triggers=frozenset()):
        self.tiles = tiles
        self.characters = tuple(characters)  # (slot, x, y) of kinds 1..24, in slot order
        self.triggers = triggers             # {(col, row)} with spawn code 255
        self.has_water = any(is_water(t) for t in tiles)

    def tile(self, col, row):
        if 0 <= col < COLS and 0 <= row < ROWS:
            return self.tiles[row * COLS + col]
        return 0

    def solid(self, col, row):
        return is_solid(self.tile(col, row))

    def ladder(self, col, row):
        return is_ladder(self.tile(col, row))

    def bears(self, col, row):
        t = self.tile(col, row)
        return is_solid(t) or is_ladder(t)

    def character_beside(self, x, y):
        for slot, cx, cy in self.characters:
            if cy == y and x - 24 < cx < x + 24:
                return slot
        return None


def tick(room, x, y, js, direction, up_held, jump_held):
    """One tick of movement.  Returns (state, events): state is (x, y, js)
    when the hero is still in this room at the end of the tick, else None;
    events lists what happened: an EDGE or DOORWAY_UP ending the tick, a TALK,
    a DOOR pushed, and ("trigger", col, row) when the tick ends with the hero
    on a story trigger cell (the game then calls its story event)."""
    events = []
    step, cur = x // 32, y // 32
    sa, sb = x % 32 != 0, y % 32 != 0
    if js == 0 and jump_held:
        js = 2

    if direction in (LEFT, RIGHT):
        dx = -8 if direction == LEFT else 8
        nx = x + dx
        if nx < 0:
            return None, [(EDGE, -1, 0, RIGHTMOST_X, y, js)]
        if nx > RIGHTMOST_X:
            return None, [(EDGE, 1, 0, 0, y, js)]
        ahead = step if direction == LEFT else step + 1
        wall = step - 1 if direction == LEFT else step + 1
        if is_door(room.tile(ahead, cur)):
            events.append((DOOR, ahead, cur))
        elif not sa and (room.solid(wall, cur) or (sb and room.solid(wall, cur + 1))):
            pass
        else:
            x = nx
    elif direction == UP:
        if not sa and room.tile(step, cur) == DOORWAY:
            return None, [(DOORWAY_UP, x, y, js)]
        slot = room.character_beside(x, y)
        if slot is not None:
            return (x, y, js), [(TALK, slot)]
        if not sa and (room.ladder(step, cur) or (sb and room.ladder(step, cur + 1))):
            y -= 8
            if y < 0:
                return None, [(EDGE, 0, -1, x, LOWEST_Y, js)]
            if not sb and room.solid(step, cur - 1):
                y += 8
    elif direction == DOWN:
        if not sa and (room.ladder(step, cur) or room.ladder(step, cur + 1)
                       or (sb and room.ladder(step, cur - 1))):
            y += 8
            if y > LOWEST_Y:
                return None, [(EDGE, 0, 1, x, 0, js)]
            if not sb and room.solid(step, cur + 1):
                y -= 8

    # Vertical motion, from a fresh look at where the move left him.
    step, cur = x // 32, y // 32
    sa = x % 32 != 0
    supported = (room.bears(step, cur + 1) or (sa and room.bears(step + 1, cur + 1))
                 or room.ladder(step, cur) or (sa and room.ladder(step + 1, cur)))
    if supported:
        if js == 1:
            js = 0
    elif js < 2:
        js = 1
        y += 16
        below = y // 32 + 1
        if y % 32 > 0 and (room.bears(step, below) or (sa and room.bears(step + 1, below))):
            y -= 8
            js = 10
    if room.solid(step, cur) or (sa and room.solid(step + 1, cur)):
        y += 16
    step, cur = x // 32, y // 32
    trigger_row = cur
    if is_water(room.tile(step, cur)) and (not sa or room.tile(step + 1, cur) >= 197):
        if 1 <= js <= 9:
            y -= 8
        if up_held and js != 2:
            y -= 16
            if room.solid(step, cur) or (sa and room.solid(step + 1, cur)):
                y += 16
        js = 0
    if js == 10:
        js = 1
    if y < 0:
        return None, events + [(EDGE, 0, -1, x, LOWEST_Y, js)]
    if y > LOWEST_Y:
        return None, events + [(EDGE, 0, 1, x, 0, js)]
    if js == 2 and (room.solid(step, cur - 1) or (sa and room.solid(step + 1, cur - 1))):
        js = 1
    if js in (2, 3):
        y -= 16
        js += 1
        if y < 0:
            return None, events + [(EDGE, 0, -1, x, LOWEST_Y, 0)]
    elif js in (4, 5):
        js += 1
    elif js == 6:
        js = 1
    if not sa and (step, trigger_row) in room.triggers:
        events.append(("trigger", step, trigger_row))
    return (x, y, js), events


def touches(hero_x, hero_y, x, y):
    """An item at (x, y) is picked up by the hero at (hero_x, hero_y)."""
    return hero_x - 24 < x < hero_x + 24 and hero_y - 24 < y < hero_y + 24


def standing(room, x, y):
    """The hero rests here: on ground or a ladder, or held by a ladder."""
    step, cur = x // 32, y // 32
    sa = x % 32 != 0
    return (room.bears(step, cur + 1) or (sa and room.bears(step + 1, cur + 1))
            or room.ladder(step, cur) or (sa and room.ladder(step + 1, cur)))
