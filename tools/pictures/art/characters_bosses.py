#!/usr/bin/env python3
"""The bosses and their shots: the winged cat (three wing frames each way and
its eyelid cells), the giant fish, the two witches on brooms, the girl's
yellow cloud, the spiky ball, the witches' flame and gem, the cloud girl's
ball (same silhouette as the gem: the two share one mask) and her lightning."""
import math
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from characters_common import Sprite, Grid, RAMPS, from_template, layer, add_outline, write, draw_into  # noqa: E402
from generator_cli import PICTURES, pictures_folder  # noqa: E402

RAMPS.update({
    'catblue': ('f', 'h', 'i'),
    'wing': ('i', 'k', 'l'),
    'fishbody': ('f', 'g', 'j'),
    'fishbelly': ('j', 'k', 'l'),
    'fin': ('2', 'r', 's'),
    'straw': ('v', '8', 'Y'),
    'cloud': ('5', '8', 'l'),
    'spike': ('o', 'n', 'l'),
})


def render(grid, legend, outline=None):
    return from_template(grid.template(), legend, w=grid.w, h=grid.h, outline=outline)


# ---------------------------------------------------------------------------
# The winged cat, 48 x 33.  Drawn facing right in x 0..44; the left-facing
# cells are the mirror image moved 3 px left, so that the eyes lie at x 22..33
# facing right and x 11..22 facing left, y 8..14, where the eyelids go.

EYES_OPEN = '''
HHHHHHHHHHHH
HKKKHHHHKKKH
KYWYKHHKYWYK
KYPYKHHKYPYK
KyPyKHHKyPyK
HKKKHHHHKKKH
HHHHHHHHHHHH
'''
EYES_HALF = '''
HHHHHHHHHHHH
HHHHHHHHHHHH
KKKKKHHKKKKK
KYPYKHHKYPYK
KyPyKHHKyPyK
HKKKHHHHKKKH
HHHHHHHHHHHH
'''
EYES_SHUT = '''
HHHHHHHHHHHH
HHHHHHHHHHHH
HHHHHHHHHHHH
KHHHKHHKHHHK
HKKKHHHHKKKH
HHHHHHHHHHHH
HHHHHHHHHHHH
'''
EYE_KEYS = {'H': 'h', 'K': '1', 'Y': '8', 'y': '5', 'P': '1', 'W': 'l'}
EYE_X, EYE_Y = 22, 8

WINGS = [
    [(19, 16), (14, 6), (9, 1), (2, 0), (4, 3), (1, 6), (5, 8), (2, 11), (7, 13), (6, 16), (11, 18)],
    [(19, 17), (12, 10), (4, 8), (0, 10), (3, 12), (0, 15), (4, 16), (1, 19), (6, 20), (5, 22), (13, 22)],
    [(19, 16), (12, 17), (6, 21), (1, 28), (5, 27), (4, 31), (8, 28), (10, 32), (12, 27), (15, 29), (18, 22)],
]
FEATHERS = [
    [((12, 8), (5, 5)), ((13, 11), (6, 10)), ((13, 14), (8, 14))],
    [((12, 12), (3, 11)), ((12, 15), (3, 15)), ((13, 18), (5, 19))],
    [((14, 19), (5, 25)), ((15, 21), (8, 27)), ((16, 23), (11, 27))],
]


def winged_cat(frame):
    wing = Grid(48, 33)
    wing.poly(WINGS[frame], 'W')
    for a, b in FEATHERS[frame]:
        wing.line(a[0], a[1], b[0], b[1], 'F')
    s = render(wing, {'W': 'wing', 'F': 'i'})

    g = Grid(48, 33)
    # tail
    for i in range(14):
        t = i / 13
        x = 11 - 8 * t + 2 * math.sin(t * 3)
        y = 24 - 14 * t
        g.ellipse(x, y, 1.8, 1.8, 'B')
    g.ellipse(22, 22, 13, 8.5, 'B')
    for lx in (12, 17, 26, 31):
        g.poly([(lx, 24), (lx + 5, 24), (lx + 5, 31), (lx, 31)], 'B')
    g.ellipse(28.5, 11.5, 12.5, 9.5, 'B')
    g.poly([(17.5, 8), (19, 1), (25.5, 4)], 'B')
    g.poly([(31.5, 4), (38, 1), (39.5, 8)], 'B')
    g.poly([(19, 5.5), (19.8, 2.5), (23, 4.5)], 'I')
    g.poly([(34, 4.5), (37.3, 2.5), (38, 5.5)], 'I')
    g.ellipse(22, 25, 8, 4.5, 'M', only='B')
    g.ellipse(28.5, 16.5, 6, 3.2, 'M', only='B')
    body = render(g, {'B': 'catblue', 'M': 'k', 'I': 't'})
    # paws and face details
    for lx in (12, 17, 26, 31):
        for x in range(lx, lx + 5):
            body.set(x, 30, 'k')
        body.set(lx + 2, 30, 'i')
    body.set(27, 15, 't'); body.set(28, 15, 't'); body.set(29, 15, 't'); body.set(28, 16, 's')
    body.set(26, 17, '1'); body.set(27, 18, '1'); body.set(28, 17, '1'); body.set(29, 18, '1'); body.set(30, 17, '1')
    for wx, wy in ((19, 15), (20, 16), (37, 15), (36, 16)):
        body.set(wx, wy, 'l')
    # the stripes on its back
    for x0 in (14, 19, 24):
        body.set(x0, 14, 'f'); body.set(x0 + 1, 15, 'f'); body.set(x0 + 1, 16, 'f')
    layer(s, body)
    eyes = from_template(EYES_OPEN, EYE_KEYS, outline=None)
    s.paste(eyes, EYE_X, EYE_Y)
    return add_outline(s)


def wcat():
    for f in range(3):
        right = winged_cat(f)
        for x in range(45, 48):
            for y in range(33):
                assert right.get(x, y) == '.', 'winged cat must leave x 45..47 free'
        left = right.mirrored().shifted(-3, 0)
        what = ('up', 'level', 'down')[f]
        write(f'wcat_right_{f}', right, f'The blue winged cat facing right, wings {what}.', 48, 33)
        write(f'wcat_left_{f}', left, f'The blue winged cat facing left, wings {what}.', 48, 33)
        # every frame has the same face under the eyelids
        for y in range(7):
            for x in range(12):
                assert right.get(EYE_X + x, EYE_Y + y) == winged_cat(0).get(EYE_X + x, EYE_Y + y)
                assert left.get(11 + x, EYE_Y + y) == right.get(EYE_X + 11 - x, EYE_Y + y)
    half = from_template(EYES_HALF, EYE_KEYS, outline=None)
    shut = from_template(EYES_SHUT, EYE_KEYS, outline=None)
    write('wcat_lid_right_half', half, "The winged cat's eyes half shut, facing right (blink counter 0 and 2).", 12, 7)
    write('wcat_lid_right_shut', shut, "The winged cat's eyes shut, facing right (blink counter 1).", 12, 7)
    write('wcat_lid_left_shut', shut.mirrored(), "The winged cat's eyes shut, facing left (blink counter 1).", 12, 7)
    write('wcat_lid_left_half', half.mirrored(), "The winged cat's eyes half shut, facing left (blink counter 0 and 2).",
          12, 7)


# ---------------------------------------------------------------------------
def giant_fish():
    g = Grid(64, 48)
    g.poly([(47, 24), (62, 7), (59, 24), (62, 41)], 'T')
    g.poly([(22, 9), (30, 1), (42, 1), (44, 10)], 'T')
    g.ellipse(30, 24, 26, 17.5, 'B')
    g.ellipse(31, 35, 21, 7, 'L', only='B')
    g.poly([(2.5, 24), (15, 20), (15, 30)], '.')
    g.poly([(4, 24), (15, 21.5), (15, 28.5)], 'm')
    g.ellipse(17, 15, 4.6, 4.6, 'W')
    g.ellipse(18, 15.5, 2.2, 2.6, 'K')
    g.poly([(29, 28), (39, 25), (37, 34)], 'T')
    s = render(g, {'B': 'fishbody', 'L': 'fishbelly', 'T': 'fin', 'W': 'l', 'K': '1', 'm': '2'})
    # scales
    for row, y in enumerate(range(13, 32, 5)):
        for x in range(24 + (row % 2) * 3, 50, 6):
            for dx in range(-2, 3):
                px, py = x + dx, y + (1 if abs(dx) == 2 else 0)
                if s.get(px, py) in ('g',):
                    s.set(px, py, 'f')
    # teeth
    for x in (6, 9, 12):
        s.set(x, 23, 'l'); s.set(x + 1, 23, 'l'); s.set(x, 24, 'l')
    for x in (8, 11, 14):
        s.set(x, 26, 'l'); s.set(x, 25, 'l')
    s.set(16, 13, 'l')
    # gill line
    for y in range(17, 31):
        s.set(int(22 + 2 * math.sin((y - 17) / 14 * math.pi)), y, 'f')
    add_outline(s)
    write('giant_fish', s, 'The giant fish, facing left, its mouth open at mid height (bullets leave at X, Y + 24).',
          64, 48)


# ---------------------------------------------------------------------------
def witch(cloth, hair, cape):
    RAMPS['cloth'] = cloth
    RAMPS['hairw'] = hair
    RAMPS['cape'] = cape
    g = Grid(57, 41)
    # broom: straw and handle
    g.poly([(38, 26), (56, 20), (56, 39), (38, 33)], 'S')
    g.poly([(1, 28), (42, 27), (42, 30), (1, 31)], 'H')
    # cape and hair flowing back
    g.poly([(25, 17), (42, 17), (49, 25), (36, 27), (28, 24)], 'C')
    g.poly([(21, 10), (33, 11), (37, 18), (30, 21), (24, 17)], 'R')
    # dress
    g.poly([(18, 18), (28, 18), (33, 30), (13, 31)], 'D')
    # legs with boots, hanging
    g.poly([(17, 30), (22, 30), (21, 36), (16, 36)], 'K')
    g.poly([(12, 35), (21, 35), (21, 38), (11, 38)], 'K')
    # head, fringe, hat brim and a tall bent cone
    g.ellipse(21, 14.5, 5.8, 5.2, 'F')
    g.poly([(15, 10), (27, 10), (26, 13), (17, 12)], 'R')
    g.poly([(15, 9.5), (29, 9.5), (28, 5), (31, 2), (37, 0.5), (30, 0.5), (24, 2.5), (19, 6)], 'D')
    g.ellipse(22, 10, 11, 1.8, 'D')
    # arm reaching forward to the handle
    g.poly([(19, 20), (23, 20), (15, 28), (11, 28)], 'A')
    g.ellipse(10.5, 28.5, 2.2, 1.8, 'F')
    arm = Grid(57, 41)
    arm.poly([(19, 20), (23, 20), (15, 28), (11, 28)], 'A')
    s = render(g, {'S': 'straw', 'H': 'wood', 'C': 'cape', 'R': 'hairw', 'D': 'cloth', 'K': 'dark',
                   'F': 'skin', 'A': 'cloth'})
    sleeve = render(arm, {'A': 'cloth'})
    layer(s, sleeve)
    # face: eye and mouth; band on the hat
    s.set(17, 14, '1'); s.set(17, 15, '1'); s.set(16, 17, '4'); s.set(17, 17, '4')
    for x in range(16, 29):
        if s.get(x, 8) != '.':
            s.set(x, 8, '8')
    # straw strands
    for y in (23, 26, 29, 32, 35):
        for x in range(42, 56):
            if s.get(x, y) in ('8', 'Y'):
                s.set(x, y, 'v')
    for y in range(27, 32):
        s.set(41, y, '3'); s.set(42, y, '3')
    add_outline(s)
    return s


def witches():
    blue = witch(('f', 'h', 'i'), ('v', '8', 'Y'), ('1', 'f', 'g'))
    red = witch(('2', 'r', 's'), ('2', 'q', 't'), ('1', '2', 'r'))
    write('witch_blue_left', blue, 'The blue witch on her broom, facing left.', 57, 41)
    write('witch_blue_right', blue.mirrored(), 'The blue witch on her broom, facing right.', 57, 41)
    write('witch_red_left', red, 'The red witch on her broom, facing left.', 57, 41)
    write('witch_red_right', red.mirrored(), 'The red witch on her broom, facing right.', 57, 41)


# ---------------------------------------------------------------------------
def cloud():
    g = Grid(63, 33)
    for cx, cy, rx, ry in ((13, 19, 11.5, 9), (27, 13, 12, 10), (40, 11, 10, 8.5), (51, 18, 10.5, 8.5),
                           (31, 23, 29.5, 7.5)):
        g.ellipse(cx, cy, rx, ry, 'C')
    s = render(g, {'C': 'cloud'})
    # soft inner curls
    for cx, cy, r in ((20, 20, 5), (36, 18, 5), (49, 22, 4)):
        for a in range(0, 100):
            t = math.pi * (0.15 + 0.7 * a / 100)
            x, y = cx + r * math.cos(t), cy + r * math.sin(t) * 0.6
            if s.get(int(x), int(y)) in ('8',):
                s.set(int(x), int(y), 'v')
    add_outline(s)
    write('cloud', s, "The pink-haired girl's yellow cloud (she stands on it, 16 px in from its left, 22 px up).",
          63, 33)


def spiky_ball():
    g = Grid(32, 32)
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        tip = (15.5 + 15 * math.cos(a), 15.5 + 15 * math.sin(a))
        l = (15.5 + 8 * math.cos(a - 0.42), 15.5 + 8 * math.sin(a - 0.42))
        r = (15.5 + 8 * math.cos(a + 0.42), 15.5 + 8 * math.sin(a + 0.42))
        g.poly([l, tip, r], 'S')
    g.ellipse(15.5, 15.5, 9.5, 9.5, 'B')
    s = render(g, {'S': 'spike', 'B': 'grey'})
    for x, y in ((12, 11), (13, 11), (12, 12), (11, 12)):
        s.set(x, y, 'l')
    add_outline(s)
    write('spiky_ball', s, 'The grey spiky ball that rolls along the floor in the last fight.', 32, 32)


# ---------------------------------------------------------------------------
def round_silhouette(x, y):
    """The round silhouette the gem and the ball share (one mask serves both)."""
    return math.hypot(x - 10.5, y - 10.5) <= 10.6


def gem_and_ball():
    gem = Sprite(22, 22)
    ball = Sprite(22, 22)
    for y in range(22):
        for x in range(22):
            if not round_silhouette(x, y):
                continue
            d = math.hypot(x - 10.5, y - 10.5)
            edge = d > 9.4
            # the gem: a round-cut stone, table in the middle and facets around
            if edge:
                gk = '2'
            else:
                a = math.atan2(y - 10.5, x - 10.5)
                facet = int((a + math.pi) / (math.pi / 4)) % 8
                if abs(x - 10.5) + abs(y - 10.5) < 6.5:
                    gk = 't' if (x + y) < 21 else 'q'
                else:
                    gk = ['k', 't', 'q', '2', 'q', 's', 't', 'k'][facet]
                if abs(x - y) < 0.6 and d > 6.5 and x < 10:
                    gk = 'l'
            gem.set(x, y, gk)
            # the ball: an orange ball of fire, lit from the upper left
            if edge:
                bk = '2'
            else:
                l = math.hypot(x - 7.5, y - 7.5)
                bk = 'l' if l < 2 else 'Y' if l < 5 else '8' if l < 8.5 else '5' if l < 12 else 'r'
            ball.set(x, y, bk)
    write('shot_gem', gem, "The witches' gem (its silhouette is the ball's; the two share one mask).", 22, 22)
    write('shot_ball', ball, "The cloud girl's ball of fire (same round silhouette as the gem).", 22, 22)


def flame():
    g = Grid(17, 12)
    g.ellipse(8.5, 7.5, 7, 4, 'R')
    g.poly([(3, 6), (4, 1), (7, 4)], 'R')
    g.poly([(7, 5), (9, 0), (11, 5)], 'R')
    g.poly([(10, 5), (13, 2), (14, 7)], 'R')
    g.ellipse(8.5, 8, 4.8, 2.6, 'O')
    g.ellipse(8.5, 8.2, 2.5, 1.4, 'Y')
    s = render(g, {'R': 'R', 'O': '5', 'Y': 'Y'}, outline=None)
    add_outline(s, '2')
    write('shot_flame', s, "The witches' red flame.", 17, 12)


def lightning():
    g = Grid(23, 26)
    g.poly([(3, 0), (13, 0), (10, 8), (17, 8), (5, 25), (8, 13), (1, 13)], 'Y')
    s = render(g, {'Y': 'Y'})
    for y in range(26):
        xs = [x for x in range(23) if s.get(x, y) == 'Y']
        if len(xs) > 3:
            for x in xs[1:-2]:
                s.set(x, y, 'l')
    add_outline(s, '5')
    write('shot_lightning_right', s, 'Lightning bolt, thrown by the cloud girl facing right.', 23, 26)
    write('shot_lightning_left', s.mirrored(), 'Lightning bolt, thrown by the cloud girl facing left.', 23, 26)


def draw(pictures=PICTURES):
    draw_into(pictures)
    wcat()
    giant_fish()
    witches()
    cloud()
    spiky_ball()
    gem_and_ball()
    flame()
    lightning()


def main():
    draw(pictures_folder(__doc__))


if __name__ == '__main__':
    main()
