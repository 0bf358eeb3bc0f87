#!/usr/bin/env python3
"""Items on the floor (key, bell, herb, bread), the strip icons (key, bell and
herb on an orange square; the Earth, Fire and Light swords), the small shots
(pellet, the giant fish's bullet, the Light sword's ring, the Fire sword's
fire ball) and the hit-point gauge."""
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from characters_common import Sprite, part, add_outline, write, from_template, draw_into  # noqa: E402
from generator_cli import PICTURES, pictures_folder  # noqa: E402

KEYS = {
    'Y': 'Y', 'G': '8', 'g': 'v', 'd': '3', 'L': 'l', 'R': 'R', 'r': 'r', 'q': '2',
    'A': 'a', 'a': 'c', 'N': '9', 'W': 'l', 'B': '4', 'b': '3', 'T': '6', 't': '7',
    'K': '1', 'o': '1', 'S': 'm', 's': 'n', 'x': 'l', 'O': '5', 'C': 'j', 'c': 'g',
    'k': 'k', 'i': 'i', 'h': 'h', 'f': 'f', 'e': 'e', 'u': 'u', 'p': 'p', 'P': 's',
}

KEY = '''
...GGGGG..................
..GYYYYGg.................
.GYGgggYGg................
.GYg...gGg................
.GYg...gGgGGGGGGGGGGGGG...
.GYg...gGYYYYYYYYYYYYYGg..
.gGGgggGGgggggggGgggGggg..
..gGGGGGg.......Gg..Gg....
...ggggg........Gg..GgGg..
................gg..gggg..
'''

BELL = '''
......rRR..RRr......
.....rRRRRRRRRr.....
......qrRRRRrq......
.........GG.........
.......GYYYGg.......
......GYYGGGGg......
.....GYYGGGGGGg.....
.....GYGGGGGGGg.....
.....GYGGGGGGGg.....
....GYYGGGGGGGGg....
....GYGGGGGGGGGg....
...GYGGGGGGGGGGGg...
..GYYGGGGGGGGGGGGg..
..ggggggggggggggggg.
...gggggggggggggg...
.........gd.........
.........dd.........
'''

HERB = '''
.........N..........
........NAa.........
....N...NAa...N.....
...NAa..NAa..NAa....
...NAAa.NAa.NAAa....
....NAAaNAaNAAa.....
.....NAAAAAAAa......
..NN..NAAAAAa..NN...
.NAAa..NAAAa..NAAa..
.NAAAa.NAAAa.NAAAa..
..NAAAANAAAaNAAAa...
...aNAAAAAAAAAAa....
.....aaNAAAAaa......
........NAa.........
........NAa.........
.......bBBBb........
......bBBBBBb.......
'''

BREAD = '''
......TTTTTTTTT.......
....TTtttttttttTT.....
...TttTTTTTTTTTtTT....
..TtTTBTTTBTTTBTTTB...
..TtTBTTTBTTTBTTTBTB..
.TtTTTTTTTTTTTTTTTTTB.
.TtTTTTTTTTTTTTTTTTTB.
.TTTTTTTTTTTTTTTTTTBB.
..BTTTTTTTTTTTTTTTBB..
..bBBBBBBBBBBBBBBBBb..
....bbbbbbbbbbbbbb....
'''


def item(template, dx, dy, shade=False):
    s = Sprite(32, 32)
    s.paste(part(template, KEYS, shade=shade), dx, dy)
    return add_outline(s)


def orange_square(obj_template, dx, dy):
    """A strip icon: the object over an orange square with a bevelled edge."""
    s = Sprite(32, 32, '5')
    for i in range(32):
        s.set(i, 0, '0'); s.set(i, 31, '0'); s.set(0, i, '0'); s.set(31, i, '0')
    for i in range(1, 31):
        s.set(i, 1, '6'); s.set(1, i, '6')
        s.set(i, 30, '4'); s.set(30, i, '4')
    for i in range(2, 30):
        s.set(i, 29, 'v'); s.set(29, i, 'v')
    obj = item(obj_template, dx, dy)
    return s.paste(obj)


SWORD = '''
...........................x.
..........................xXS
.........................xXSs
........................xXSs.
.......................xXSs..
......................xXSs...
.....................xXSs....
....................xXSs.....
...................xXSs......
..................xXSs.......
.................xXSs........
................xXSs.........
...............xXSs..........
.........GG...xXSs...........
.........GYg.xXSs............
..........GYgXSs.............
...........GYgs..............
...........gGYg..............
..........bBgGYg.............
.........bBb.gGYg............
........bBb...gGg............
.......bBb.....g.............
......bBb....................
....GGBb.....................
...GYYg......................
...GYg.......................
....g........................
'''


def sword_icon(blade, ground, rim):
    """A sword icon over a dark square with a coloured rim."""
    s = Sprite(32, 32, ground[1])
    for i in range(32):
        for j in (0, 31):
            s.set(i, j, '0'); s.set(j, i, '0')
    for i in range(1, 31):
        for j in (1, 30):
            s.set(i, j, rim); s.set(j, i, rim)
    for i in range(2, 30):
        s.set(i, 2, ground[0]); s.set(2, i, ground[0])
    keys = dict(KEYS)
    keys.update({'x': blade[2], 'X': blade[1], 'S': blade[1], 's': blade[0]})
    sw = add_outline(Sprite(32, 32).paste(part(SWORD, keys), 1, 1))
    return s.paste(sw)


def shots():
    pellet = from_template('''
..oooo..
.oPRRqo.
oPWPRrqo
oRPRRrqo
oRRRrrqo
oqRrrqqo
.oqqqqo.
..oooo..
''', {'o': '1', 'P': 't', 'W': 'l', 'R': 's', 'r': 'r', 'q': '2'}, outline=None)
    write('shot_pellet', pellet, 'The small pellet of the ordinary enemies and the snipers.', 8, 8)
    fire = from_template('''
..oooo..
.oRRRRo.
oRTYYTRo
oRYWWYRo
oRYWWYRo
oRTYYTRo
.oRRRRo.
..oooo..
''', {'o': '2', 'R': 'R', 'T': '5', 'Y': 'Y', 'W': 'l'}, outline=None)
    write('hero_shot_fire', fire, "The Fire sword's small fire ball.", 8, 8)
    ring = Sprite(14, 14)
    for y in range(14):
        for x in range(14):
            dx, dy = x - 6.5, y - 6.5
            d = (dx * dx + dy * dy) ** 0.5
            if d > 6.9 or d < 2.9:
                continue
            if d > 5.9 or d < 3.7:
                k = 'f'
            elif dx + dy < -2:
                k = 'k' if d < 5.0 else 'i'
            elif dx + dy > 2:
                k = 'h' if d < 5.0 else 'g'
            else:
                k = 'i' if d < 5.0 else 'h'
            ring.set(x, y, k)
    write('hero_shot_light', ring, "The Light sword's blue ring of light.", 14, 14)
    bullet = from_template('''
.......ooooooooooo....
....oooSSSSSSSSSSSoo.o
..ooSSxxxxxxxxxxxSSoko
.oSxxxSSSSSSSSSSSSsoko
oSxSSSSSSSSSSSSSSsssok
oSSSSSSSSSSSSSSSSsssok
.osSSSSSSSSSSSsssssoko
..oossssssssssssssoook
....ooooooooooooooo..o
......................
''', {'o': '1', 'S': 'm', 's': 'n', 'x': 'l', 'k': 'j'}, outline=None)
    write('shot_bullet', bullet, "The giant fish's bullet, flying left.", 22, 10)


def gauge():
    ramp = ['Y', 'Y', '8', '8', '8', '9', '9', '9', '9', 'a', 'b', 'b', 'j', 'j', 'A', 'A']
    light = {'Y': 'l', '8': 'Y', '9': '8', 'a': '9', 'b': '9', 'j': 'k', 'A': 'l'}
    dark = {'Y': '8', '8': 'v', '9': 'a', 'a': 'c', 'b': 'g', 'j': 'g', 'A': 'j'}

    def segments(colours, lights, darks, rows):
        out = []
        for y in range(rows):
            row = []
            for seg in range(16):
                c = colours[seg]
                k = lights[c] if y == 0 else darks[c] if y >= rows - 3 else c
                row += [k] * 5 + ['0']
            out.append(row)
        return out
    full = Sprite(99, 17, '0')
    for x in range(99):
        full.set(x, 0, 'l'); full.set(x, 16, 'l')
    for y in range(17):
        full.set(0, y, 'l'); full.set(98, y, 'l')
    seg = segments(ramp, light, dark, 13)
    for y in range(13):
        for x in range(96):
            full.set(2 + x, 2 + y, seg[y][x])
    write('gauge_full', full, 'The hit-point gauge: sixteen 6-px segments from yellow to cyan in a white frame.\n'
          'The segments fill x 2..97, y 2..14; the lost part is copied over them from x 2, y 2.', 99, 17)
    lost = Sprite(96, 15, '0')
    red = segments(['R'] * 16, {'R': 's'}, {'R': 'r'}, 13)
    for y in range(13):
        for x in range(96):
            lost.set(x, y, red[y][x])
    for x in range(96):
        lost.set(x, 14, 'l')
    write('gauge_lost', lost, 'The lost part of the hit-point gauge: the same sixteen segments in red, with the\n'
          "frame's bottom line, so that any part of it copied from the left covers the bar exactly.", 96, 15)


def draw(pictures=PICTURES):
    draw_into(pictures)
    write('item_key', item(KEY, 3, 12), 'A key lying on the floor.')
    write('item_bell', item(BELL, 6, 13), 'A bell lying on the floor.')
    write('item_herb', item(HERB, 6, 13), 'A herb growing on the floor.')
    write('item_bread', item(BREAD, 5, 19), 'A loaf of bread, dropped by a beaten creature.')
    write('icon_key', orange_square(KEY, 3, 10), 'Strip icon: a key on an orange square.')
    write('icon_bell', orange_square(BELL, 6, 7), 'Strip icon: the bell on an orange square.')
    write('icon_herb', orange_square(HERB, 6, 7), 'Strip icon: the herb on an orange square.')
    write('icon_sword_earth', sword_icon(('c', 'a', '9'), ('e', 'd'), 'u'), 'Strip icon: the Earth sword (大地の剣).')
    write('icon_sword_fire', sword_icon(('r', 'R', '8'), ('2', '1'), '5'), 'Strip icon: the Fire sword (炎の剣).')
    write('icon_sword_light', sword_icon(('i', 'k', 'l'), ('f', '1'), 'j'), 'Strip icon: the Light sword (光の剣).')
    shots()
    gauge()


def main():
    draw(pictures_folder(__doc__))


if __name__ == '__main__':
    main()
