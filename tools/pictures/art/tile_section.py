"""The tiles one recipe module draws, with the row of the sheet they fill.

Each tiles_*.py module makes one TileSection and draws its tiles through its
`tile` decorator; tiles_art.py collects the sections and writes the sheet's
sources, its manifest and the legend.
"""

from __future__ import annotations

from materials import tile


class TileSection:
    def __init__(self, row=None, area=None):
        """row: the sheet row (code // 32) every tile of the section lies in, and
        area: its name in the legend; None for a section that adds a few tiles
        to rows other sections name (the boss rooms' own)."""
        self.row, self.area = row, area
        self.tiles = []   # (code, name, description, canvas)

    def tile(self, code, name, description):
        """Draws the decorated recipe on a fresh 32 x 32 tile and keeps it."""
        if self.row is not None and code // 32 != self.row:
            raise ValueError(f'tile {code} {name} is not in row {self.row}')

        def register(draw):
            c = tile()
            draw(c)
            for line in c.px:
                if '.' in line:
                    raise ValueError(f'tile {code} {name} is not opaque')
            self.tiles.append((code, name, description, c))
            return draw
        return register
