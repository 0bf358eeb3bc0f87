#!/usr/bin/env python3
"""Draws the tile sheet's pictures and writes their text sources.

Writes assets/pictures/tiles/<name>.txt for every tile, the menu cursors, the
page markers and the message panel, then assets/pictures/tiles.manifest and
assets/pictures/tiles.legend (the list of tile codes for the world designers).
The recipes are in one module per row of the sheet (tiles_forest.py ...
tiles_doors.py), the boss rooms' own tiles in tiles_boss_rooms.py and the
cells beside the tiles in tiles_interface.py; what several rows share is in
materials.py and shapes.py.  The title logo's source comes from logo_art.py;
its row is listed here too.

Run from anywhere: python3 tools/pictures/art/tiles_art.py [--pictures DIR]
(draw_all.py reruns it with every other generator).
"""

from __future__ import annotations

import os
import sys
import textwrap

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# How the game treats each code, from the game's own table (the legend says it).
sys.path.insert(0, os.path.join(HERE, '..', '..', 'world'))

import tiles_boss_rooms  # noqa: E402
import tiles_castle  # noqa: E402
import tiles_caves  # noqa: E402
import tiles_doors  # noqa: E402
import tiles_forest  # noqa: E402
import tiles_ladders_water  # noqa: E402
import tiles_lake  # noqa: E402
import tiles_scenery  # noqa: E402
import tiles_village  # noqa: E402
from generator_cli import PICTURES, pictures_folder  # noqa: E402
from mapfile import FIRST_WALL_COLUMN, OPENED_DOOR, tile_class  # noqa: E402
from tiles_doors import DOOR_COLOURS  # noqa: E402
from tiles_interface import CELLS  # noqa: E402

SECTIONS = [tiles_forest.TILES, tiles_village.TILES, tiles_caves.TILES, tiles_castle.TILES,
            tiles_lake.TILES, tiles_scenery.TILES, tiles_ladders_water.TILES, tiles_doors.TILES,
            tiles_boss_rooms.TILES]
LOGO = ('title_logo', 0, 380, 410, 129, (0, 510), 'the title logo and its mask (logo_art.py)')


def all_tiles():
    """Every section's tiles by code; two recipes for one code is a fault."""
    tiles = sorted((t for section in SECTIONS for t in section.tiles), key=lambda t: t[0])
    for before, after in zip(tiles, tiles[1:]):
        if before[0] == after[0]:
            raise ValueError(f'tile {after[0]} is drawn twice: {before[1]} and {after[1]}')
    return tiles


def classes_in_words():
    """The legend's note of how the game treats each code, from the game's own
    table: the wall columns, then the runs of codes in the lower columns that
    are not free space."""
    runs = []   # [first, last, class]
    for code in range(256):
        kind = tile_class(code)
        if code % 32 >= FIRST_WALL_COLUMN or kind == 'free':
            continue
        if runs and runs[-1][2] == kind and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code, kind])
    words = [f'column {FIRST_WALL_COLUMN} and up is solid']
    for first, last, kind in runs:
        codes = f'{first}..{last}' if last > first else f'{first}'
        if kind == 'door':
            colours = ', '.join(DOOR_COLOURS[code][0] for code in range(first, last + 1))
            opened = ', '.join(str(OPENED_DOOR[code]) for code in range(first, last + 1))
            words.append(f'{codes} locked doors ({colours}: they open to {opened})')
        else:
            words.append(f'{codes} ' + {'ladder': 'ladders', 'water': 'water',
                                        'doorway': 'the doorway'}[kind])
    return '; '.join(words) + '; every other code is free space the hero walks through.'


def draw(pictures=PICTURES):
    folder = os.path.join(pictures, 'tiles')
    os.makedirs(folder, exist_ok=True)
    manifest = [
        '# The tile sheet, 426 x 640: tiles 32 x 32 in rows y 0..255 (a tile code is',
        '# row * 32 + column), the menu cursors and page markers to the right of row 7,',
        '# the message panel at (0,256) and the title logo at (0,380) with its mask at',
        '# (0,510).  Written by tools/pictures/art/tiles_art.py; the tile codes and what',
        '# they look like are listed in tiles.legend.',
        '#',
        '# name x y w h mask_x mask_y description',
    ]
    note = ('The tiles of the tile sheet, by code (row * 32 + column).  Class by code: ' +
            classes_in_words())
    legend = ['# ' + line for line in textwrap.wrap(note, 75, break_on_hyphens=False)] + [
        '# Written by tools/pictures/art/tiles_art.py.',
        '#',
        '# code  class     name               what it shows',
    ]
    areas = {section.row: section.area for section in SECTIONS if section.row is not None}
    names = set()
    tiles = all_tiles()
    last_row = None
    for code, name, description, canvas in tiles:
        row, col = divmod(code, 32)
        full = f't{code:03d}_{name}'
        names.add(full + '.txt')
        canvas.save(os.path.join(folder, full + '.txt'), f'tile {code}: {description}')
        manifest.append(f'{full} {col * 32} {row * 32} 32 32 - - tile {code}: {description}')
        if row != last_row:
            legend += ['', f'# row {row}: {areas[row]}']
            last_row = row
        legend.append(f'{code:4d}  {tile_class(code):<9} {name:<18} {description}')
    manifest.append('')
    for name, x, y, w, h, drawing, description in CELLS:
        drawing().save(os.path.join(folder, name + '.txt'), description)
        names.add(name + '.txt')
        manifest.append(f'{name} {x} {y} {w} {h} - - {description}')
    name, x, y, w, h, (mx, my), description = LOGO
    names.add(name + '.txt')
    manifest.append(f'{name} {x} {y} {w} {h} {mx} {my} {description}')
    for stale in sorted(set(os.listdir(folder)) - names):
        if stale.startswith('t') and stale.endswith('.txt') and stale[1:4].isdigit():
            os.remove(os.path.join(folder, stale))
    with open(os.path.join(pictures, 'tiles.manifest'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(manifest) + '\n')
    with open(os.path.join(pictures, 'tiles.legend'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(legend) + '\n')
    return len(tiles)


def main():
    print(f'{draw(pictures_folder(__doc__))} tiles written')


if __name__ == '__main__':
    main()
