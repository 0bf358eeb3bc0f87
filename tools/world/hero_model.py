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
        # The codes with their one-cell border, and the classes, by
        # (row + 1) * WIDE + col + 1: the hot loop of the checker reads these.
        codes = [0] * (WIDE * (ROWS + 2))
        for row in range(ROWS):
            for col in range(COLS):
                codes[(row + 1) * WIDE + col + 1] = tiles[row * COLS + col]
        self.codes = codes
        self.solids = [is_solid(t) for t in codes]
        self.ladders = [is_ladder(t) for t in codes]
        self.bearers = [is_solid(t) or is_ladder(t) for t in codes]

    def tile(self, col, row):
        if -1 <= col <= COLS and -1 <= row <= ROWS:
            return self.codes[(row + 1) * WIDE + col + 1]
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


WIDE = COLS + 2


def tick(room, x, y, js, direction, up_held, jump_held):
    """One tick of movement.  Returns (state, events): state is (x, y, js)
    when the hero is still in this room at the end of the tick, else None;
    events lists what happened: an EDGE or DOORWAY_UP ending the tick, a TALK,
    a DOOR pushed, and ("trigger", col, row) when the tick ends with the hero
    on a story trigger cell (the game then calls its story event)."""
    codes, solids, ladders, bearers = room.codes, room.solids, room.ladders, room.bearers
    events = []
    step, cur = x >> 5, y >> 5
    sa, sb = x & 31 != 0, y & 31 != 0
    if js == 0 and jump_held:
        js = 2
    at = (cur + 1) * WIDE + step + 1          # the cell (step, cur)

    if direction == LEFT or direction == RIGHT:
        dx = -8 if direction == LEFT else 8
        nx = x + dx
        if nx < 0:
            return None, [(EDGE, -1, 0, RIGHTMOST_X, y, js)]
        if nx > RIGHTMOST_X:
            return None, [(EDGE, 1, 0, 0, y, js)]
        ahead = at if direction == LEFT else at + 1
        wall = at - 1 if direction == LEFT else at + 1
        if 224 <= codes[ahead] <= 228:
            events.append((DOOR, step if direction == LEFT else step + 1, cur))
        elif not sa and (solids[wall] or (sb and solids[wall + WIDE])):
            pass
        else:
            x = nx
    elif direction == UP:
        if not sa and codes[at] == DOORWAY:
            return None, [(DOORWAY_UP, x, y, js)]
        slot = room.character_beside(x, y)
        if slot is not None:
            return (x, y, js), [(TALK, slot)]
        if not sa and (ladders[at] or (sb and ladders[at + WIDE])):
            y -= 8
            if y < 0:
                return None, [(EDGE, 0, -1, x, LOWEST_Y, js)]
            if not sb and solids[at - WIDE]:
                y += 8
    elif direction == DOWN:
        if not sa and (ladders[at] or ladders[at + WIDE] or (sb and ladders[at - WIDE])):
            y += 8
            if y > LOWEST_Y:
                return None, [(EDGE, 0, 1, x, 0, js)]
            if not sb and solids[at + WIDE]:
                y -= 8

    # Vertical motion, from a fresh look at where the move left him.
    step, cur = x >> 5, y >> 5
    sa = x & 31 != 0
    at = (cur + 1) * WIDE + step + 1
    below = at + WIDE
    if bearers[below] or (sa and bearers[below + 1]) or ladders[at] or (sa and ladders[at + 1]):
        if js == 1:
            js = 0
    elif js < 2:
        js = 1
        y += 16
        land = ((y >> 5) + 2) * WIDE + step + 1
        if y & 31 and (bearers[land] or (sa and bearers[land + 1])):
            y -= 8
            js = 10
    if solids[at] or (sa and solids[at + 1]):
        y += 16
    cur = y >> 5
    trigger_row = cur
    at = (cur + 1) * WIDE + step + 1 if 0 <= cur <= ROWS else None
    if at is not None and 197 <= codes[at] <= 199 and (not sa or codes[at + 1] >= 197):
        if 1 <= js <= 9:
            y -= 8
        if up_held and js != 2:
            y -= 16
            if solids[at] or (sa and solids[at + 1]):
                y += 16
        js = 0
    if js == 10:
        js = 1
    if y < 0:
        return None, events + [(EDGE, 0, -1, x, LOWEST_Y, js)]
    if y > LOWEST_Y:
        return None, events + [(EDGE, 0, 1, x, 0, js)]
    if js == 2 and (solids[at - WIDE] or (sa and solids[at - WIDE + 1])):
        js = 1
    if js == 2 or js == 3:
        y -= 16
        js += 1
        if y < 0:
            return None, events + [(EDGE, 0, -1, x, LOWEST_Y, 0)]
    elif js == 4 or js == 5:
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
