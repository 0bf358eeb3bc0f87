"""Reading the world's source: a folder of text files, one per room.

    WORLD/world.txt        the legend every room uses, and the fill
    WORLD/room_X_Y.txt     room (X, Y), X 0..6 across, Y 0..12 down

world.txt
---------
    # comment
    fill NAME              every cell of a room without a file (a tile name)
    tile C NAME            character C in a tiles grid is the tile NAME
    spawn C CODE [words]   character C in a spawns grid is spawn code CODE
                           (the words after the code are a note for readers)

A tile NAME is a name of assets/pictures/tiles.legend (or the code itself);
only tiles drawn on the tile sheet are accepted.  Spawn codes are 0..255:
0 nothing, 1..199 a creature (78 key, 79 bell, 80 herb are items), 255 a
story trigger cell.  C is any one character but a blank.

room_X_Y.txt
------------
    # comment
    tile C NAME            the room's own legend entries, over the world's
    spawn C CODE [words]
    tiles                  then 10 lines of 16 characters: the tile grid
    spawns                 then 10 lines of 16 characters: the spawn grid
                           (optional: without it the room spawns nothing)

Grid lines are taken as they stand (a '#' in a grid is a cell, not a
comment); blanks at the end of a grid line are ignored.
"""

import os
import re

import mapfile

ROOM_FILE = re.compile(r"^room_(\d+)_(\d+)\.txt$")


class SourceError(Exception):
    """Faults of the source, each "FILE:LINE: what is wrong"."""

    def __init__(self, faults):
        super().__init__("\n".join(faults))
        self.faults = faults


def read_tile_names(path):
    """Name -> code of every tile drawn on the tile sheet, from tiles.legend
    (lines "CODE CLASS NAME description")."""
    names = {}
    try:
        with open(path, encoding="utf-8") as handle:
            for line in handle:
                fields = line.split()
                if len(fields) >= 3 and not line.lstrip().startswith("#") and fields[0].isdigit():
                    names[fields[2]] = int(fields[0])
    except OSError as error:
        raise SourceError([f"{path}: cannot read the tile legend: {error.strerror}"])
    if not names:
        raise SourceError([f"{path}: no tiles in the tile legend"])
    return names


class Source:
    """A world read from its folder: the layers and where each cell came from."""

    def __init__(self, folder, tile_names):
        self.folder = folder
        self.tile_names = tile_names
        self.drawn = set(tile_names.values())
        self.world = mapfile.World()
        self.faults = []
        self.grid_lines = {}   # (x, y, "tiles"/"spawns") -> (path, line of the grid's first row)
        self.fill = None
        self.tile_legend = {}
        self.spawn_legend = {}
        self._read_world_file()
        rooms = self._room_files()
        for y in range(mapfile.ROOMS_Y):
            for x in range(mapfile.ROOMS_X):
                if (x, y) in rooms:
                    self._read_room(x, y, rooms[(x, y)])
                elif self.fill is not None:
                    for col, row in mapfile.room_cells():
                        self.world.set_tile(x, y, col, row, self.fill)
        if self.faults:
            raise SourceError(self.faults)

    def where(self, x, y, col, row, layer="tiles"):
        """FILE:LINE:COLUMN of a cell, or None where no grid gave it (a filled
        room, a room without spawns)."""
        found = self.grid_lines.get((x, y, layer))
        if found is None:
            return None
        path, first = found
        return f"{path}:{first + row}:{col + 1}"

    # -- reading ---------------------------------------------------------

    def _fault(self, path, line, text):
        self.faults.append(f"{path}:{line}: {text}" if line else f"{path}: {text}")

    def _tile_code(self, name, path, line):
        if name.isdigit():
            code = int(name)
            if code in self.drawn:
                return code
            self._fault(path, line, f"tile code {name} is not drawn on the tile sheet")
            return None
        if name in self.tile_names:
            return self.tile_names[name]
        self._fault(path, line, f'"{name}" is not a tile of the tile legend')
        return None

    def _legend_line(self, fields, path, line, tiles, spawns):
        """Reads a "tile" or "spawn" line into the given legends."""
        kind = fields[0]
        if len(fields) < 3 or len(fields[1]) != 1:
            self._fault(path, line, f'a {kind} line is "{kind} CHARACTER '
                        + ('NAME"' if kind == "tile" else 'CODE [note]"'))
            return
        char, value = fields[1], fields[2]
        if kind == "tile":
            if len(fields) > 3:
                self._fault(path, line, "a tile line is \"tile CHARACTER NAME\"; nothing may follow the name")
                return
            code = self._tile_code(value, path, line)
            if code is not None:
                tiles[char] = code
        else:
            if not value.isdigit() or int(value) > 255:
                self._fault(path, line, f'spawn code "{value}" is not a number 0..255')
                return
            spawns[char] = int(value)

    def _read_lines(self, path):
        try:
            with open(path, encoding="utf-8") as handle:
                lines = handle.read().split("\n")
        except UnicodeDecodeError:
            self._fault(path, 0, "is not UTF-8 text")
            return None
        except OSError as error:
            self._fault(path, 0, f"cannot be read: {error.strerror}")
            return None
        if lines and lines[-1] == "":
            lines.pop()  # the end of the last line
        return lines

    def _read_world_file(self):
        path = os.path.join(self.folder, "world.txt")
        lines = self._read_lines(path)
        if lines is None:
            return
        for number, text in enumerate(lines, 1):
            fields = text.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] in ("tile", "spawn"):
                self._legend_line(fields, path, number, self.tile_legend, self.spawn_legend)
            elif fields[0] == "fill" and len(fields) == 2:
                self.fill = self._tile_code(fields[1], path, number)
            else:
                self._fault(path, number, f'"{text.strip()}" is not a legend line '
                            '("tile C NAME", "spawn C CODE", "fill NAME")')

    def _room_files(self):
        rooms = {}
        try:
            names = sorted(os.listdir(self.folder))
        except OSError as error:
            self._fault(self.folder, 0, f"cannot be read: {error.strerror}")
            return rooms
        for name in names:
            if name == "world.txt" or not name.endswith(".txt"):
                continue
            path = os.path.join(self.folder, name)
            match = ROOM_FILE.match(name)
            if not match:
                self._fault(path, 0, "is neither world.txt nor a room file room_X_Y.txt")
                continue
            x, y = int(match.group(1)), int(match.group(2))
            if x >= mapfile.ROOMS_X or y >= mapfile.ROOMS_Y:
                self._fault(path, 0, f"room ({x}, {y}) lies outside the world "
                            f"(rooms 0..{mapfile.ROOMS_X - 1} across, 0..{mapfile.ROOMS_Y - 1} down)")
                continue
            if (x, y) in rooms:
                self._fault(path, 0, f"room ({x}, {y}) has another file: {rooms[(x, y)]}")
                continue
            rooms[(x, y)] = path
        if self.fill is None:
            missing = [(x, y) for y in range(mapfile.ROOMS_Y) for x in range(mapfile.ROOMS_X)
                       if (x, y) not in rooms]
            if missing:
                self._fault(os.path.join(self.folder, "world.txt"), 0,
                            f"no \"fill\" line, and room {missing[0]} has no file")
        return rooms

    def _read_room(self, x, y, path):
        lines = self._read_lines(path)
        if lines is None:
            return
        tiles = dict(self.tile_legend)
        spawns = dict(self.spawn_legend)
        grids = {}
        number = 0
        while number < len(lines):
            text = lines[number]
            number += 1
            fields = text.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] in ("tile", "spawn"):
                if grids:
                    self._fault(path, number, "legend lines come before the grids")
                self._legend_line(fields, path, number, tiles, spawns)
            elif fields[0] in ("tiles", "spawns") and len(fields) == 1:
                layer = fields[0]
                if layer in grids:
                    self._fault(path, number, f'a second "{layer}" grid')
                grids[layer] = (number + 1, lines[number:number + mapfile.ROWS])
                number += mapfile.ROWS
            else:
                self._fault(path, number, f'"{text.strip()}": expected "tiles", "spawns", '
                            'a legend line or a comment')
        if "tiles" not in grids:
            self._fault(path, 0, 'has no "tiles" grid')
        for layer, legend in (("tiles", tiles), ("spawns", spawns)):
            if layer in grids:
                first, rows = grids[layer]
                self.grid_lines[(x, y, layer)] = (path, first)
                self._read_grid(x, y, layer, legend, path, first, rows)

    def _read_grid(self, x, y, layer, legend, path, first, rows):
        if len(rows) < mapfile.ROWS:
            self._fault(path, first + len(rows), f"the {layer} grid ends after {len(rows)} of "
                        f"{mapfile.ROWS} rows")
        put = self.world.set_tile if layer == "tiles" else self.world.set_spawn
        for row, text in enumerate(rows):
            text = text.rstrip()
            line = first + row
            if len(text) != mapfile.COLS:
                self._fault(path, line, f"{layer} row {row} has {len(text)} cells; a room row has "
                            f"{mapfile.COLS}")
                continue
            for col, char in enumerate(text):
                if char not in legend:
                    self._fault(path, line, f"column {col + 1}: '{char}' is not in the {layer[:-1]} legend")
                    continue
                put(x, y, col, row, legend[char])
