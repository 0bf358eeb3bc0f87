"""The cells of the tile sheet beside the tiles: the menu cursors, the page
markers and the message panel, with where each sits on the sheet."""

from __future__ import annotations

from canvas import Canvas


def arrow(ground):
    c = Canvas(16, 16, ground)
    pts = [(2, 5), (8, 5), (8, 1), (15, 8), (8, 15), (8, 11), (2, 11)]
    shadow = [(x + 1, y + 1) for x, y in pts]
    c.polygon(shadow, '0' if ground != '0' else 'e')
    c.polygon(pts, 'L')
    c.polygon([(3, 6), (9, 6), (9, 3), (13, 7.5), (3, 7.5)], '9')
    c.hline(3, 8, 5, 'l')
    return c


def triangle_marker(ground, fill, light, down):
    c = Canvas(18, 9, ground)
    for y in range(9):
        row = y if down else 8 - y
        x0, x1 = 1 + row, 16 - row
        if x0 <= x1:
            c.hline(x0, x1, y, fill)
            if down and y == 0 or not down and y == 8:
                c.hline(x0, x1, y, light)
            else:
                c.set(x0, y, light)
    return c


def message_panel():
    """Olive with a three-pixel gold and brown border; the rest stays plain olive
    (the game clears (4,3)-(422,118) of it with olive and writes there)."""
    c = Canvas(426, 123, 'O')
    c.frame(0, 0, 426, 123, '0')
    c.frame(1, 1, 424, 121, '6')
    c.frame(2, 2, 422, 119, '3')
    c.hline(2, 422, 1, '7')
    c.vline(1, 1, 120, '7')
    for x, y in ((0, 0), (422, 0), (0, 119), (422, 119)):
        c.rect(x, y, 4, 4, '8')
        c.set(x + 1, y + 1, 'l')
        c.set(x + 2, y + 2, '5')
    return c


# name, x, y, w, h, drawing, description: written to the manifest in this order
CELLS = [
    ('cursor_black', 386, 231, 16, 16, lambda: arrow('0'), 'menu cursor: a green arrow on black'),
    ('cursor_olive', 402, 231, 16, 16, lambda: arrow('O'), 'menu cursor: a green arrow on olive'),
    ('marker_more', 390, 247, 18, 9, lambda: triangle_marker('O', 'R', 's', True),
     'page marker: a red triangle pointing down, more pages follow'),
    ('marker_end', 408, 247, 18, 9, lambda: triangle_marker('O', 'B', 'h', False),
     'page marker: a blue triangle pointing up, the message ends'),
    ('message_panel', 0, 256, 426, 123, message_panel,
     'the message panel: olive with a border; its inside (4,259)-(422,374) stays plain'),
]
