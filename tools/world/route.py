"""The route check: can the story be played from a new game to its end?

Starting where a new game puts the hero, the check follows the story stage
by stage (story.py holds the game's tables).  At each stage it lets the
hero go everywhere he can go -- moving him tick by tick as the game does
(hero_model.py): walking, the jump's arc, falling, ladders, swimming, the
edges of rooms and the doorways that are open at that stage -- and looks
for the one step that moves the story on: a talk, a trigger cell, a doorway
taken with the bell or the herb, a fight.  It refuses the world (naming the
stage, the room and what is missing) when

route            the step of a stage cannot be reached;
trap             the hero can get to a place from which that step can no
                 longer be reached (a pit, a one-way drop, a room that
                 shuts behind him), other than the wizard's house entered
                 without a sword, which must then hold him until the fight
                 ends the game;
early            a room, an item or an event comes before its time: the
                 winged cat's, the giant fish's, the witches' and the last
                 room before their stages, the bell before stage 6, the
                 herb before stage 11; any story event that jumps stages;
                 a character behind a trigger cell reached without
                 stepping on it (サナ in (3, 0), the wizard in (4, 0));
characters       a talk-table character is missing from its slot, or no
                 hero can stand beside it;
fights           a boss cannot be reached by the sword (and, from the Fire
                 sword on, its shots) where the fight puts it;
keys             the keys fall short: at every stage where new locked doors
                 come within reach, the keys the hero can gather without
                 opening any of them must be as many as those doors (keys
                 are alike, so whichever door he opens first, every door
                 keeps its key); and the world holds at most five keys (the
                 hero keeps five; a sixth would be lost);
leak             an edge between two rooms is open on one side only: the
                 hero would come into the next room inside its wall;
ending           the ending's figures do not stand on a floor, or a scene of
                 the ending would show a creature that is no figure;
creatures        an ordinary enemy kind (33..60) is missing from the world, a
                 fish does not swim in water between walls, or a walker
                 does not stand on a floor;
save-points      no save point in the village, or none in the room before a
                 fight;
scenery          an opened door, or a cell the story repaints, shows a tile
                 that none of its neighbours shows;
hints            the message that points to a stage's next room (HINTS)
                 cannot be read by then: its character cannot be talked to,
                 or its event does not happen, at that stage or before.

report(world) tells the way as a player meets it: for every stage what moves
the story on and the message that points there, and for every fight whether
the hero can walk into it without a sword and where a game over sends him.
"""

import mapfile
import hero_model
import story
from hero_model import INPUTS, EDGE, DOORWAY_UP, TALK, DOOR

LAST_STAGE = 17


def check(world, until=LAST_STAGE):
    """Every fault of the route, as Faults (they print like the world
    checker's problems); `until` stops the story after that stage."""
    return RouteCheck(world).run(until)


class Fault:
    def __init__(self, rule, stage, room, text, cell=None):
        self.rule, self.stage, self.room, self.text, self.cell = rule, stage, room, text, cell

    def format(self, where=None):
        """The fault as the world checker prints it, with the source line of
        the cell when the world came from its source."""
        located = None
        if where and self.room is not None and self.cell is not None:
            located = where(*self.room, *self.cell, "spawns" if self.rule == "creatures" else "tiles")
        return str(self) + (f" [{located}]" if located else "")

    def __str__(self):
        where = f"stage {self.stage}, " if self.stage is not None else ""
        where += f"room {self.room}" if self.room is not None else "the world"
        if self.cell is not None:
            where += f", cell {self.cell}"
        return f"{where}: {self.rule}: {self.text}"


def place(x, y):
    return f"({x}, {y})"


class Rooms:
    """Rooms as the hero meets them, and the moves within them, computed
    once for each different room picture and kept (for every check made in
    this run: a room's moves follow from its picture alone)."""

    _models = {}
    _moves = {}

    def __init__(self, world):
        self.world = world
        self.triggers = {}
        for rx in range(mapfile.ROOMS_X):
            for ry in range(mapfile.ROOMS_Y):
                self.triggers[(rx, ry)] = frozenset(
                    (c, r) for c, r in mapfile.room_cells()
                    if world.spawn(rx, ry, c, r) == mapfile.STORY_TRIGGER)

    def model(self, room, stage, opened=frozenset(), beaten=False, closed_doors=False):
        """The room at a stage: with `closed_doors` the locked doors not in
        `opened` stay shut (a push is an event), else every door is open."""
        tiles = story.room_tiles(self.world, room, stage, opened, beaten)
        if not closed_doors:
            tiles = tuple(story.OPENED_DOOR.get(t, t) for t in tiles)
        slots = story.placed_slots(self.world, room, stage)
        characters = tuple((i, s.x, s.y) for i, s in enumerate(slots) if story.is_character(s.kind))
        key = (tiles, characters, self.triggers[room])
        found = self._models.get(key)
        if found is None:
            found = hero_model.Room(tiles, characters, self.triggers[room])
            self._models[key] = found
            self._moves[id(found)] = {}
        return found

    def moves(self, model, state):
        """Every outcome of one tick from state (x, y, js), all key
        combinations: (plain, special), plain the places in the room reached
        without any event, special a list of (next state or None, events)."""
        cache = self._moves[id(model)]
        found = cache.get(state)
        if found is None:
            plain, special, seen = [], [], set()
            x, y, js = state
            for direction, up, jump in INPUTS:
                if jump and js != 0 or up and direction != hero_model.UP and not model.has_water:
                    continue    # the jump key starts jumps only; Up beside Left/Right only swims
                nxt, events = hero_model.tick(model, x, y, js, direction, up, jump)
                if not events:
                    if nxt not in seen:
                        seen.add(nxt)
                        plain.append(nxt)
                else:
                    key = (nxt, tuple(events))
                    if key not in seen:
                        seen.add(key)
                        special.append(key)
            found = (tuple(plain), tuple(special))
            cache[state] = found
        return found


# What moves the story on at each stage, for the checker's messages.
GOALS = {
    0: "talk to the cat knight (slot 2 of room (2, 1)) for the Earth sword",
    1: "step on the trigger cell in column 12 of room (3, 4)",
    2: "step on the trigger cell in column 13 of room (3, 4)",
    3: "step on a trigger cell of the wizard's house (4, 2)",
    4: "beat the hooded wizard in room (4, 2)",
    5: "talk to the beaten wizard (slot 0 of room (4, 2)) for the Fire sword",
    6: "take the bell and leave room (4, 2) through its doorway",
    7: "bring the bell to the old man (slot 3 of room (2, 1))",
    8: "reach the winged cat in room (6, 0) and beat it",
    9: "talk to シロ (slot 1 of room (3, 1))",
    10: "reach the giant fish in room (2, 10) and beat it",
    11: "take the herb and leave room (2, 9) through its doorway",
    12: "bring the herb to the old man (slot 3 of room (2, 1))",
    13: "step on a trigger cell of the shrine (3, 0)",
    14: "step on a trigger cell of the town (4, 0)",
    15: "reach the witches in room (0, 2) and beat them",
    16: "step on a trigger cell of room (3, 8)",
    17: "beat the girl on the cloud in room (3, 8)",
}
GOAL_ROOMS = {0: (2, 1), 1: (3, 4), 2: (3, 4), 3: (4, 2), 4: (4, 2), 5: (4, 2), 6: (4, 2), 7: (2, 1),
              8: (6, 0), 9: (3, 1), 10: (2, 10), 11: (2, 9), 12: (2, 1), 13: (3, 0), 14: (4, 0),
              15: (0, 2), 16: (3, 8), 17: (3, 8)}
# The messages that tell the player where each stage's step is, any one of
# them enough: (message, page quoted in the report).  Stage 5's step is a
# talk with the wizard just beaten in the same room: nothing to point to.
HINTS = {
    0: [(6, 2), (1, 2)], 1: [(0, 4), (7, 1)], 2: [(8, 0)], 3: [(9, 1)], 4: [(10, 0)], 5: [],
    6: [(11, 1)], 7: [(11, 1)], 8: [(14, 4), (15, 0)], 9: [(15, 1), (14, 3)], 10: [(18, 2)],
    11: [(18, 1), (19, 0)], 12: [(21, 1)], 13: [(22, 2)], 14: [(30, 0), (24, 1)], 15: [(31, 1)],
    16: [(34, 2)], 17: [(35, 0)],
}

# Rooms the story keeps shut before a stage: the fight rooms.
NOT_BEFORE = [((6, 0), 8, "the winged cat's room"), ((2, 10), 10, "the giant fish's room"),
              ((0, 2), 15, "the witches' room"), ((3, 8), 16, "the last room")]


def item_cells(world, code):
    return [((x, y), (32 * c, 32 * r)) for x, y, c, r in mapfile.cells() if world.spawn(x, y, c, r) == code]


class Stage:
    """Everything the hero can do at one stage, from where the stage began:
    the places he reaches (room, x, y, js, item), the moves between them,
    and the events that move the story on."""

    def __init__(self, check, stage, starts, opened=None):
        self.check, self.stage = check, stage
        self.rooms = check.rooms
        self.opened = opened            # None: every door open; else the doors open, the rest shut
        self.next = {}                  # state -> successor states
        self.outcomes = []              # (state, new stage, states after, what)
        self.talks = set()              # (room, slot) talked to
        self.doors = {}                 # (room, cell) -> states pushing it (doors shut only)
        self.keys = set()               # (room, place) of keys picked up
        self.items = {}                 # carried item code -> first state that picked it up
        self.leaks = {}                 # (room, room entered) -> (x, y there, x, y entered)
        self.doors_passed = set()       # (room, cell) of doors the hero walks through (doors open)
        self.read = {}                  # message -> where it is shown (talks and events of this stage)
        self._models = {}
        self._search(starts)

    def _model(self, room):
        found = self._models.get(room)
        if found is None:
            if self.opened is None:
                found = self.rooms.model(room, self.stage)
            else:
                cells = frozenset(cell for r, cell in self.opened if r == room)
                found = self.rooms.model(room, self.stage, cells, closed_doors=True)
            self._models[room] = found
        return found

    def _walled(self, room, to, dx, x, y):
        """An edge crossing that puts the hero inside a wall of the next room
        where this room had none (the game does not test walls when it
        changes rooms; where both rooms have the wall, as in water, the
        ceiling pushes him out in either)."""
        here, there = self._model(room), self._model(to)
        cols = [x // 32] + ([x // 32 + 1] if x % 32 else [])
        rows = [y // 32] + ([y // 32 + 1] if y % 32 else [])
        for c in cols:
            for r in rows:
                if there.solid(c, r):
                    mirror = (c, r)
                    if dx:
                        mirror = (mapfile.COLS - 1 - c, r)
                    else:
                        mirror = (c, mapfile.ROWS - 1 - r)
                    if not here.solid(*mirror):
                        return True
        return False

    def _pick_up(self, room, x, y, item):
        """The carried item after the hero comes to (x, y): the bell lies
        until stage 6 takes it, the herb until stage 11 takes it."""
        here = self.check.items_in.get(room)
        if not here:
            return item
        for code, ix, iy in here:
            if hero_model.touches(x, y, ix, iy):
                if code == 78:
                    self.keys.add((room, (ix, iy)))
                elif code == 79 and item == 0 and self.stage <= 6:
                    self.items.setdefault(79, (room, x, y))
                    item = 1
                elif code == 80 and item != 2 and self.stage <= 11:
                    self.items.setdefault(80, (room, x, y))
                    item = 2
        return item

    def _search(self, starts):
        stage = self.stage
        door_cells = self.check.door_cells
        items_in = self.check.items_in
        moves = self.rooms.moves
        # Rooms where nothing depends on the stage (no doorway, trigger,
        # item or character) move the same at every stage: their moves are
        # kept from stage to stage.
        quiet = self.check.quiet_rooms if self.opened is None else None
        quiet_moves = self.check.quiet_moves
        todo = list(starts)
        seen = set(todo)
        self.states = seen
        nexts = self.next
        while todo:
            state = todo.pop()
            room, x, y, js, item = state
            model = self._model(room)
            if quiet is not None and room in quiet:
                key = (id(model), x, y, js, item)
                found = quiet_moves.get(key)
                if found is not None:
                    nexts[state] = found
                    fresh = found - seen
                    if fresh:
                        seen |= fresh
                        todo.extend(fresh)
                    continue
            else:
                key = None
            plain, special = moves(model, (x, y, js))
            if room in items_in:
                found = {(room, nx, ny, njs, self._pick_up(room, nx, ny, item)) for nx, ny, njs in plain}
            else:
                found = {(room, nx, ny, njs, item) for nx, ny, njs in plain}
            for nxt, events in special:
                moved = None
                if nxt is not None:
                    moved = (room, nxt[0], nxt[1], nxt[2], self._pick_up(room, nxt[0], nxt[1], item))
                for event in events:
                    kind = event[0]
                    if kind == EDGE:
                        _, dx, dy, ex, ey, ejs = event
                        to = (room[0] + dx, room[1] + dy)
                        if 0 <= to[0] < mapfile.ROOMS_X and 0 <= to[1] < mapfile.ROOMS_Y:
                            if self._walled(room, to, dx, ex, ey):
                                self.leaks.setdefault((room, to), (x, y, ex, ey))
                            else:
                                found.add((to, ex, ey, ejs, self._pick_up(to, ex, ey, item)))
                    elif kind == DOORWAY_UP:
                        taken = story.change_room(room, x, y, stage, item)
                        if taken is None:
                            found.add(state)
                            continue
                        to, (px, py), effects = taken
                        after = (to, px, py, event[3], item)
                        if effects.get("stage", stage) != stage:
                            self.outcomes.append((state, effects["stage"], [after],
                                                  f"the doorway of room {room}"))
                        else:
                            found.add(after)
                    elif kind == TALK:
                        slot = event[1]
                        self.talks.add((room, slot))
                        row = story.talk_row(room, slot, stage)
                        if row:
                            self.read.setdefault(row[0], f"talking to {story.WHO.get((room, slot), 'slot %d' % slot)} "
                                                         f"in room {room}")
                        if row and row[1] is not None and row[1] != stage:
                            new_item = 0 if room == (2, 1) and slot == 3 else item
                            self.outcomes.append((state, row[1], [(room, x, y, js, new_item)],
                                                  f"talking to slot {slot} of room {room}"))
                    elif kind == DOOR:
                        self.doors.setdefault((room, (event[1], event[2])), set()).add(state)
                    elif kind == "trigger":
                        row = story.event_row(room, event[1], stage)
                        new = row[0] if row else None
                        if new is not None and moved is not None:
                            self.read.setdefault(row[1], f"the story event in room {room}")
                            self.outcomes.append((state, new, [moved],
                                                  f"the trigger cell {event[1:]} of room {room}"))
                            moved = None     # the story goes on from there, not this stage
                if moved is not None:
                    found.add(moved)
            if key is not None and not any(e[0] == EDGE and (room[0] + e[1], room[1] + e[2]) in items_in
                                           for _, events in special for e in events):
                found = frozenset(found)
                quiet_moves[key] = found
            nexts[state] = found
            fresh = found - seen
            if fresh:
                seen |= fresh
                todo.extend(fresh)
                if self.opened is None:
                    for s in fresh:
                        doors = door_cells.get(s[0])
                        if doors:
                            for c, r in doors:
                                if abs(s[1] - 32 * c) < 32 and abs(s[2] - 32 * r) < 32:
                                    self.doors_passed.add((s[0], (c, r)))

    def rooms_reached(self):
        return {s[0] for s in self.states}

    def in_room(self, room):
        return [s for s in self.states if s[0] == room]

    def can_reach(self, targets):
        """The states from which one of `targets` can be reached."""
        before = {}
        for state, found in self.next.items():
            for s in found:
                got = before.get(s)
                if got is None:
                    before[s] = [state]
                else:
                    got.append(state)
        good = set(targets)
        todo = list(good)
        while todo:
            for p in before.get(todo.pop(), ()):
                if p not in good:
                    good.add(p)
                    todo.append(p)
        return good


# Hit regions of the bosses (Part of the play tick's hit tests): the sword's
# band of hero heights around the boss, and the box a hero shot's corner
# must enter, each as (below Y, above Y) / (left of X, right of X).
SWORD_BAND = {29: (32, 32), 30: (32, 48), 31: (32, 48), 32: (32, 48)}
SHOT_BOX = {29: ((8, 40), (8, 56)), 30: ((8, 56), (8, 56)), 31: ((8, 50), (8, 48)), 32: ((8, 50), (8, 48))}


def hits(kind, boss_x, boss_y, hero_x, hero_y, sword):
    """Whether a hero at (hero_x, hero_y) reaches a boss standing at
    (boss_x, boss_y) with the sword, or with its shots (Fire, Light)."""
    below, above = SWORD_BAND.get(kind, (32, 32))
    if boss_y - below < hero_y < boss_y + above and hero_x - 44 < boss_x < hero_x + 44:
        return True
    if sword < 2:
        return False
    (sy0, sy1), (sx0, sx1) = SHOT_BOX.get(kind, ((8, 40), (8, 40)))
    shot_y = hero_y + 17 - 3 * (sword - 2)
    if not boss_y - sy0 < shot_y < boss_y + sy1:
        return False
    flights = range(1, 9) if sword == 2 else range(1, 33)
    for start, step in ((hero_x + 39, 16), (hero_x - 14, -16)):
        for k in flights:
            shot_x = start + step * k
            if not 0 <= shot_x <= 512:
                break
            if boss_x - sx0 < shot_x < boss_x + sx1:
                return True
    return False


class RouteCheck:
    def __init__(self, world):
        self.world = world
        self.rooms = Rooms(world)
        self.faults = []
        self.item_places = {code: item_cells(world, code) for code in (78, 79, 80)}
        self.items_in = {}
        for code, places in self.item_places.items():
            for room, (ix, iy) in places:
                self.items_in.setdefault(room, []).append((code, ix, iy))
        self.door_cells = {}
        for x, y, c, r in mapfile.cells():
            if mapfile.is_door(world.tile(x, y, c, r)):
                self.door_cells.setdefault((x, y), []).append((c, r))
        self.starts = {}
        self.quiet_moves = {}
        self.quiet_rooms = set()
        storied = {room for room, _, _, _, _ in story.CHANGE_ROOM} | {room for room, _, _, _, _ in story.TALKS}
        storied |= {(4, 2), (6, 0), (2, 10), (4, 0), (0, 2), (3, 0), (3, 1), (3, 4), (3, 8)}
        for x in range(mapfile.ROOMS_X):
            for y in range(mapfile.ROOMS_Y):
                room = (x, y)
                kinds = [slot.kind for slot in story.spawned_slots(world, room)]
                if room in storied or room in self.items_in or any(story.is_character(k) for k in kinds):
                    continue
                if any(world.spawn(x, y, c, r) == mapfile.STORY_TRIGGER or
                       world.tile(x, y, c, r) == mapfile.DOORWAY for c, r in mapfile.room_cells()):
                    continue
                self.quiet_rooms.add(room)
        self.stages = {}
        self.fight_states = {}
        self.early_fights = {}          # fight room -> stages before its own at which it starts
        self.leaks_told = set()

    def fault(self, rule, stage, room, text, cell=None):
        self.faults.append(Fault(rule, stage, room, text, cell))

    def run(self, until=LAST_STAGE):
        (room, (x, y)) = story.NEW_GAME
        starts = {(room, x, y, 1, 0)}       # a new game starts falling
        for stage in range(until + 1):
            self.starts[stage] = starts
            st = Stage(self, stage, starts)
            self.stages[stage] = st
            starts = self._judge(st)
            if starts is None:
                break
        if not any(f.rule in ("route", "trap") for f in self.faults):
            self._keys()
        self._characters()
        self._ending()
        self._creatures()
        self._save_points()
        self._scenery()
        self._hints()
        return self.faults

    # -- the way told ---------------------------------------------------------------

    def read_by(self, stage):
        """Every message the player can have read by this stage: message ->
        where (the first stage it is shown at wins)."""
        read = {}
        for s, st in sorted(self.stages.items()):
            if s > stage:
                break
            for message, where in st.read.items():
                read.setdefault(message, (s, where))
        return read

    def saves_at(self, stage):
        """The rooms whose save point the hero can have used by this stage."""
        found = []
        for s, st in sorted(self.stages.items()):
            if s > stage:
                break
            for room, slot in sorted(st.talks):
                if story.spawned_slots(self.world, room)[slot].kind == story.SAVE_POINT and room not in found:
                    found.append(room)
        return found

    def _hints(self):
        for s in sorted(self.stages):
            hints = HINTS.get(s, [])
            if hints and not any(m in self.read_by(s) for m, _ in hints):
                names = " or ".join(str(m) for m, _ in hints)
                self.fault("hints", s, GOAL_ROOMS[s], f"message {names}, which points to the next step "
                           f"({GOALS[s]}), cannot be read by stage {s}")

    # -- keys and doors ---------------------------------------------------------

    def _keys(self):
        """Keys are alike and any opens any door, so what matters is their
        count.  At every stage where new locked doors come within reach, the
        keys the hero can gather without opening one of them must be at least
        as many as those doors: then, whatever door he opens first, he never
        stands before a door without a key.  And the world holds no more than
        five keys, the hero's five key slots: a sixth would be lost."""
        keys = self.item_places[78]
        if len(keys) > 5:
            room, _ = keys[5]
            self.fault("keys", None, room, f"the world holds {len(keys)} keys; the hero keeps five, and a "
                       "sixth picked up while he holds five is lost")
        old_doors, old_keys = set(), set()
        for stage, st in sorted(self.stages.items()):
            new_doors = st.doors_passed - old_doors
            if new_doors:
                closed = Stage(self, stage, self.starts[stage], opened=frozenset(old_doors))
                new_keys = closed.keys - old_keys
                if len(new_keys) < len(new_doors):
                    names = ", ".join(f"{self._door_name(d)} in room {d[0]}" for d in sorted(new_doors))
                    room = sorted(new_doors)[0][0]
                    self.fault("keys", stage, room, f"{len(new_doors)} locked door(s) come within reach here "
                               f"({names}), but only {len(new_keys)} new key(s) can be picked up before "
                               "opening any of them: a hero who opens the wrong door first is left without "
                               "a key")
                old_keys |= closed.keys
            old_doors |= st.doors_passed
            old_keys |= st.keys

    def _door_name(self, door):
        (x, y), (c, r) = door
        return f"the {story.DOOR_COLOURS[self.world.tile(x, y, c, r)]} door {(c, r)}"

    # -- characters, the ending, the creatures, the save points ------------------

    def _talked(self):
        talked = set()
        for st in self.stages.values():
            talked |= st.talks
        return talked

    def _characters(self):
        talked = self._talked()
        for (room, slot), kinds in sorted(story.CHARACTER_KINDS.items()):
            stages = [s for s in self.stages if story.talk_row(room, slot, s)]
            if not stages and room != (2, 1):
                continue
            first = stages[0] if stages else 0
            kind = story.placed_slots(self.world, room, first)[slot].kind
            who = story.WHO.get((room, slot), "the save point" if kinds == (9,) else "the character")
            if kind not in kinds:
                self.fault("characters", first, room, f"slot {slot} must hold {who} (kind "
                           f"{' or '.join(map(str, kinds))}), and holds kind {kind}; slots follow the spawn "
                           "cells in reading order")
            elif (room, slot) not in talked:
                self.fault("characters", None, room, f"{who} in slot {slot} can never be talked to: no place "
                           "beside it at its height can be reached")

    def _ending(self):
        for room, figures, first_kept in story.ENDING_SCENES:
            x, y = room
            for fx, fy in figures:
                c, r = fx // 32, fy // 32
                if mapfile.is_solid(self.world.tile(x, y, c, r)) or \
                        not mapfile.is_solid(self.world.tile(x, y, c, r + 1)):
                    self.fault("ending", None, room, f"the ending puts a figure at {place(fx, fy)}: it must stand "
                               "on a floor there", (c, r))
            slots = story.spawned_slots(self.world, room)
            for i in range(first_kept, len(slots)):
                if slots[i].kind and not story.is_character(slots[i].kind):
                    self.fault("ending", None, room, f"slot {i} keeps kind {slots[i].kind} in the ending's "
                               "scene here, which draws only figures", (slots[i].x // 32, slots[i].y // 32))
        x, y = story.ENDING_WALK
        for c in range(1, mapfile.COLS):
            if not mapfile.is_solid(self.world.tile(x, y, c, 9)) or mapfile.is_solid(self.world.tile(x, y, c, 8)):
                self.fault("ending", None, story.ENDING_WALK, "the road home must be a floor along row 9 with "
                           "free cells above it: the ending walks サナ and the hero along it at y 256", (c, 8))
                break

    def _creatures(self):
        used = set()
        walkers = (33, 34, 35, 39, 40, 41, 42, 43, 44, 47, 51, 52, 53, 54, 55, 56, 60)
        for x, y, c, r in mapfile.cells():
            kind = story.kind_of_spawn(self.world.spawn(x, y, c, r))
            if not 33 <= kind <= 60:
                continue
            used.add(kind)
            room, tile = (x, y), lambda col, row: self.world.tile(x, y, col, row)
            if kind in (36, 37):
                span, closed = [], True
                for step in (-1, 1):
                    k = c
                    while 0 <= k < mapfile.COLS and not mapfile.is_solid(tile(k, r)):
                        span.append(k)
                        k += step
                    closed = closed and 0 <= k < mapfile.COLS
                if not closed:
                    self.fault("creatures", None, room, f"the fish (kind {kind}) would swim out of the room: "
                               "walls must close its row on both sides", (c, r))
                elif any(not mapfile.is_water(tile(k, r)) for k in span):
                    self.fault("creatures", None, room, f"the fish (kind {kind}) swims out of the water: its row "
                               "must be water from wall to wall", (c, r))
            elif kind in walkers:
                below = tile(c, r + 1) if r < mapfile.ROWS - 1 else 0
                if mapfile.is_solid(tile(c, r)) or not (mapfile.is_solid(below) or mapfile.is_ladder(below)):
                    self.fault("creatures", None, room, f"kind {kind} walks (or stands) on the ground: its cell "
                               "must be free, with a floor under it", (c, r))
        missing = sorted(set(range(33, 61)) - used)
        if missing:
            self.fault("creatures", None, None, f"no room holds the enemy kind(s) {', '.join(map(str, missing))}; "
                       "every ordinary enemy has a place in the world")

    def _scenery(self):
        """An opened door and a cell the story repaints show a tile that
        must fit in: the same tile lies next to it."""
        cells = [(room, cell, story.OPENED_DOOR[self.world.tile(*room, *cell)],
                  f"the {story.DOOR_COLOURS[self.world.tile(*room, *cell)]} door opens to")
                 for room, doors in self.door_cells.items() for cell in doors]
        for room, stages in (((4, 2), (6,)), ((6, 0), (0,)), ((2, 10), (0,)), ((0, 2), (15,))):
            col, row, code = story.tile_override(room, stages[0])
            cells.append((room, (col, row), code, "the story paints this cell with"))
        for room, (col, row), code, what in cells:
            around = [self.world.tile(*room, col + dc, row + dr) for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1))
                      if 0 <= col + dc < mapfile.COLS and 0 <= row + dr < mapfile.ROWS]
            if code not in around:
                self.fault("scenery", None, room, f"{what} tile {code}, and no cell beside it shows that tile",
                           (col, row))

    def _save_points(self):
        talked = self._talked()
        saves = set()
        for room, slot in talked:
            if story.spawned_slots(self.world, room)[slot].kind == story.SAVE_POINT:
                saves.add(room)
        if not saves & {(1, 0), (1, 1), (2, 0), (2, 1)}:
            self.fault("save-points", None, (2, 1), "the village has no save point the hero can reach")
        for fight, before in sorted(story.BEFORE_FIGHTS.items()):
            if before not in saves:
                self.fault("save-points", None, before, f"no save point the hero can reach here, on the way "
                           f"into the fight of room {fight}")

    # -- one stage -----------------------------------------------------------

    def _judge(self, st):
        s = st.stage
        reached = st.rooms_reached()
        for room, first, name in NOT_BEFORE:
            if s < first and room in reached:
                self.fault("early", s, room, f"{name} can be entered at stage {s}; the story needs it "
                           f"shut until stage {first}")
        for code, first, name in ((79, 6, "the bell"), (80, 11, "the herb")):
            if code in st.items and s < first:
                room, hx, hy = st.items[code]
                self.fault("early", s, room, f"{name} can be picked up at stage {s} (standing at "
                           f"{place(hx, hy)}); it must wait for stage {first}")

        for (room, to), (x, y, ex, ey) in sorted(st.leaks.items()):
            if (room, to) not in self.leaks_told:
                self.leaks_told.add((room, to))
                self.fault("leak", s, room, f"the hero can leave this room at {place(x, y)} and come into "
                           f"room {to} at {place(ex, ey)}, inside its wall: the two rooms must be closed "
                           "to each other there, or open on both sides")
        goals, accepted, after = [], [], []
        for state, new, states, what in st.outcomes:
            if new == s + 1:
                goals.append(state)
                after += states
            elif state[0] == (4, 2) and new == 4 and s < 3:
                accepted.append(state)
                self.early_fights.setdefault((4, 2), set()).add(s)
                if story.sword_at(s) == 0:
                    self._fight_without_sword(s, states)
            else:
                self.fault("early", s, state[0], f"{what} moves the story from stage {s} to stage {new}")

        if s in story.FIGHTS:
            room, boss, won = story.FIGHTS[s]
            inside = st.in_room(room)
            if inside:
                self._arena(s, room, boss, inside)
                goals += inside
                after = [(r, x, y, js, i) for r, x, y, js, i in inside]
                self.fight_states[s] = inside

        if not goals:
            self.fault("route", s, GOAL_ROOMS[s], self._why_not(st))
            return None
        good = st.can_reach(set(goals) | set(accepted))
        lost = [state for state in st.states if state not in good]
        if lost:
            self._report_trap(s, lost)
        self._triggers_first(st)
        if s == LAST_STAGE:
            return None
        return set(after)

    def _fight_without_sword(self, s, states):
        if ("sword", s) in self.fight_states:
            return
        self.fight_states[("sword", s)] = True
        held = Stage(self, 4, states)
        out = sorted(held.rooms_reached() - {(4, 2)})
        if out:
            self.fault("trap", s, (4, 2), "the wizard's fight can start here before the Earth sword (stage "
                       f"{s}), and the hero can then leave the house (to {out[0]}): the story would be "
                       "stuck at stage 4 without a sword; the house must hold him until the fight ends")

    def _why_not(self, st):
        s, room = st.stage, GOAL_ROOMS[st.stage]
        reached = st.rooms_reached()
        text = f"cannot {GOALS[s]}: "
        if room not in reached:
            return text + f"that room is never reached at this stage (the hero gets to {len(reached)} " \
                          f"rooms: {', '.join(map(str, sorted(reached)))})"
        slot = {0: 2, 5: 0, 7: 3, 9: 1, 12: 3}.get(s)
        if slot is not None:
            slots = story.placed_slots(self.world, room, s)
            if not story.is_character(slots[slot].kind):
                return text + f"slot {slot} of the room holds no character (kind {slots[slot].kind}); " \
                              "slots follow the spawn cells in reading order"
            return text + f"no place beside the character at {place(slots[slot].x, slots[slot].y)} " \
                          "can be reached (the hero must stand at its height, less than 24 pixels away)"
        if s in (6, 11):
            code = 79 if s == 6 else 80
            if code not in st.items:
                return text + f"the {'bell' if s == 6 else 'herb'} cannot be picked up"
            return text + "the doorway cannot be reached with it"
        if s in story.FIGHTS:
            return text + "the room is reached, but the fight cannot be won"
        return text + "the room is reached, but none of its trigger cells can be stepped on"

    def _report_trap(self, s, lost):
        by_room = {}
        for state in lost:
            by_room.setdefault(state[0], []).append(state)
        room = max(by_room, key=lambda r: len(by_room[r]))
        settled = [st for st in by_room[room] if st[3] == 0] or by_room[room]
        _, x, y, _, _ = min(settled, key=lambda st: (st[2], st[1]))
        others = sorted(set(by_room) - {room})
        more = f" (and in {len(others)} more room(s): {', '.join(map(str, others))})" if others else ""
        self.fault("trap", s, room, f"the hero can get to {place(x, y)} and from there never "
                   f"{GOALS[s]}{more}")

    def _triggers_first(self, st):
        s = st.stage
        behind = {13: ((3, 0), 1, "サナ"), 14: ((4, 0), 0, "the wizard")}.get(s)
        if behind and (behind[0], behind[1]) in st.talks:
            self.fault("early", s, behind[0], f"{behind[2]} (slot {behind[1]}) can be talked to before a "
                       "trigger cell is stepped on: the trigger cells must lie across every way to "
                       "the character")
        if s == 14:
            for state in st.states:
                if state[0] == (4, 0) and story.change_room((4, 0), state[1], state[2], s, state[4]) \
                        and state[1] > 256 and state[1] % 32 == 0 and \
                        st._model((4, 0)).tile(state[1] // 32, state[2] // 32) == mapfile.DOORWAY:
                    self.fault("early", s, (4, 0), "the doorway (12, 8) can be taken before the trigger "
                               "cells of the town are stepped on")
                    break

    # -- the fights -----------------------------------------------------------

    def _arena(self, s, room, boss, inside):
        sword = story.sword_at(s)
        if sword == 0:
            self.fault("fights", s, room, f"{boss} must be fought without a sword")
            return
        slots = story.placed_slots(self.world, room, s)
        kind = slots[0].kind
        heroes = {(x, y) for _, x, y, _, _ in inside}
        if s == 4:
            y0 = slots[0].y
            spots = [(x, y0) for x in range(64, 385, 8)]
            need, what = 1.0, f"wherever the wizard jumps along y = {y0} (x 64 to 384)"
        elif s == 10:
            spots = [(416, y) for y in range(104, 233, 8)]
            need, what = 1.0, "at every height of its beat (x 416, y 104 to 232)"
        elif s == 17:
            spots = [(x, 192) for x in range(0, 449, 8)]
            need, what = 1.0, "wherever it comes down to y 192"
        elif s == 8:
            spots = [(x, y) for x in range(32, 449, 8) for y in range(32, 257, 8)]
            need, what = 0.3, "over enough of the room it flies through (x 32 to 448, y 32 to 256)"
        else:
            spots = [(x, y) for x in range(32, 425, 8) for y in range(32, 249, 8)]
            need, what = 0.3, "over enough of the room they fly through (x 32 to 424, y 32 to 248)"
        kinds = [kind] if s != 15 else [31]
        reached = [spot for spot in spots
                   if any(hits(k, spot[0], spot[1], hx, hy, sword) for k in kinds for hx, hy in heroes)]
        if len(reached) < need * len(spots):
            missed = [spot for spot in spots if spot not in reached]
            self.fault("fights", s, room, f"{boss} cannot be reached by {story.SWORD_NAMES[sword]} "
                       f"{what}: only {len(reached)} of {len(spots)} places, none at {place(*missed[0])}")
        if s in (4, 17):
            bx, by = slots[0].x, slots[0].y
            x, y = room
            c, r = bx // 32, by // 32
            if mapfile.is_solid(self.world.tile(x, y, c, r)) or not mapfile.is_solid(self.world.tile(x, y, c, r + 1)):
                self.fault("fights", s, room, f"{boss} starts in slot 0 at {place(bx, by)}, which is not "
                           "a free cell on a floor", (c, r))


# -- the report ----------------------------------------------------------------

def report(world, pages=None):
    """The way as a player meets it, as lines of text: each stage's step, the
    message pointing there (quoted from `pages`: message -> its pages, each
    a list of the lines the panel shows), and each fight with what a game
    over there means.  The faults of the route check come last."""
    check = RouteCheck(world)
    faults = check.run()
    lines = ["The way, stage by stage: what moves the story on, and what tells the player."]
    for s in sorted(check.stages):
        lines.append(f"stage {s}: {GOALS[s]}")
        hints = HINTS.get(s, [])
        if not hints:
            lines.append("    (the next step is in the same room, beside the hero)")
        read = check.read_by(s)
        for message, page in hints:
            if message not in read:
                lines.append(f"    message {message}: cannot be read by now")
                continue
            at, where = read[message]
            lines.append(f"    message {message}, {where} (stage {at}):")
            if pages and message in pages and page < len(pages[message]):
                lines += ["        " + text for text in pages[message][page]]
            break
    lines += ["", "The fights: can the hero walk in without a sword, and where does a game over send him?"]
    for stage, (room, boss, _) in sorted(story.FIGHTS.items()):
        early = sorted(s for s in check.early_fights.get(room, ()) if story.sword_at(s) == 0)
        if early:
            sword = f"yes, at stage {', '.join(map(str, early))}: the fight starts and cannot be won"
        else:
            sword = f"no (at stage {stage} the hero holds {story.SWORD_NAMES[story.sword_at(stage)]})"
        lines.append(f"{boss}, room {room}: without a sword: {sword}")
        before = story.BEFORE_FIGHTS[room]
        for s in early + [stage]:
            saves = check.saves_at(s)
            last = f"the save point in room {before}, the last on the way" if before in saves else "the last save"
            when = f"a game over after walking in at stage {s}" if s in early else f"a game over at stage {s}"
            lines.append(f"    {when} reloads the save file in use: {last} (save points within reach by "
                         f"then: {', '.join(map(str, saves)) or 'none'}); with no save in use, the title")
            if s in early:
                trapped = any(f.rule in ("trap", "route") and f.stage == s for f in faults)
                lines.append(f"    and from every place the hero reaches at stage {s}, the knight is "
                             f"{'NOT ' if trapped else ''}within reach again")
    if faults:
        lines += ["", "Faults:"] + [str(f) for f in faults]
    return lines
