"""Shared materials of the tile art: skies, foliage, earth, stone, caves, bricks,
wood and water: the surfaces that fill a tile, shared by the rows of the sheet."""

from __future__ import annotations

from canvas import Canvas, dither, noise, smooth_noise

SKY = 'i'


def tile(fill='.'):
    return Canvas(32, 32, fill)


# ---------------------------------------------------------------- skies

def sky(c: Canvas):
    c.rect(0, 0, 32, 32, SKY)


def night_sky(c: Canvas, seed=0, stars=True):
    c.rect(0, 0, 32, 32, '1')
    if stars:
        for (x, y, k) in ((5, 4, 'k'), (20, 9, 'l'), (11, 19, 'k'), (27, 24, 'm'), (16, 28, 'n'),
                          (2, 14, 'n'), (25, 2, 'm')):
            c.set((x + seed * 7) % 32, (y + seed * 11) % 32, k)
        x, y = (20 + seed * 7) % 32, (9 + seed * 11) % 32
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.set(x + dx, y + dy, 'f' if seed % 2 else 'h')


def cloud(c: Canvas, cx, cy, puffs):
    """Puffy cloud: white body with a pale-blue underside.  Drawn on a margin
    round the canvas so that a cloud split over two tiles shades alike."""
    m = 32
    body = Canvas(c.w + 2 * m, c.h + 2 * m)
    for dx, dy, r in puffs:
        body.disc(cx + dx + m, cy + dy + m, r, 'l')
    for y in range(c.h):
        for x in range(c.w):
            bx, by = x + m, y + m
            if body.get(bx, by) == '.':
                continue
            under = body.get(bx, by + 3) == '.' or body.get(bx + 2, by + 2) == '.'
            c.set(x, y, 'k' if under else 'l')


# ---------------------------------------------------------------- greens

def woods(c: Canvas, seed=1):
    """Deep-woods background: dim leaves in layers, seamless."""
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 4) * 0.7 + smooth_noise(x, y, 32, seed + 5, 8) * 0.3
            if n < 0.38:
                k = 'e'
            elif n < 0.55:
                k = 'c' if dither(x, y, (n - 0.38) / 0.17) else 'e'
            elif n < 0.72:
                k = 'c'
            else:
                k = 'u' if dither(x, y, (n - 0.72) / 0.28 + 0.2) else 'c'
            c.set(x, y, k)
    # small leaf glints
    for i in range(9):
        x, y = int(noise(i, 1, seed) * 32), int(noise(i, 2, seed) * 32)
        if c.get(x, y) == 'c':
            c.set(x, y, 'b')


def foliage(c: Canvas, seed=3, bright=True):
    """Full-tile canopy leaves: clumps with lit tops and dark hollows, seamless."""
    light, mid, dark, deep = ('9', 'a', 'c', 'e') if bright else ('a', 'c', 'e', '1')
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 4)
            c.set(x, y, dark if n < 0.45 else mid)
    # leaf clumps: small discs with a highlight on the upper-left
    for i in range(14):
        cx, cy = int(noise(i, 7, seed) * 32), int(noise(i, 8, seed) * 32)
        r = 3 + noise(i, 9, seed) * 2.5
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r:
                    k = mid
                    if (x - cx) + (y - cy) < -r * 0.6:
                        k = light
                    elif (x - cx) + (y - cy) > r * 0.7:
                        k = dark
                    c.wrap_set(x, y, k)
                elif d <= r + 1 and (y - cy) > 0:
                    c.wrap_set(x, y, deep if noise(x, y, seed) < 0.5 else dark)


def grass_blades(c: Canvas, base_y, seed=4, tall=5, keys=('a', '9', 'c')):
    """Grass blades standing up from base_y into whatever is above."""
    for x in range(32):
        h = int(noise(x, 0, seed) * tall)
        if noise(x, 1, seed) < 0.35:
            continue
        for dy in range(h):
            c.set(x, base_y - 1 - dy, keys[0] if dy < h - 1 else keys[1])


# ---------------------------------------------------------------- earth and stone

def dirt(c: Canvas, y0=0, seed=10):
    for y in range(y0, 32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 8)
            k = '4' if n > 0.35 else '3'
            if n > 0.78 and dither(x, y, 0.5):
                k = 'v'
            c.set(x, y, k)
    stones = [(6, 12, 2), (21, 20, 3), (13, 27, 2), (27, 8, 2), (3, 24, 1)]
    for sx, sy, r in stones:
        sx2, sy2 = (sx + seed) % 30 + 1, sy
        if sy2 - r < y0 + 2:
            continue
        c.ellipse(sx2, sy2, r + 0.5, r * 0.7 + 0.4, 'p')
        c.set(sx2 - 1, sy2 - 1, 'n')
        c.set(sx2 + r - 1, sy2 + 1 if r > 1 else sy2, 'e')


def rock_texture(c: Canvas, x0, y0, w, h, keys=('m', 'n', 'o', 'p'), seed=20, crack='e'):
    light, mid, dark, deep = keys
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            n = smooth_noise(x, y, 32, seed, 8) * 0.6 + noise(x, y, seed) * 0.4
            k = mid if n > 0.42 else dark
            if n > 0.8:
                k = light if dither(x, y, 0.5) else mid
            c.set(x, y, k)
    # cracks
    for i in range(3):
        x, y = x0 + int(noise(i, 3, seed) * w), y0 + int(noise(i, 4, seed) * h)
        for s in range(5):
            c.set(x, y, crack)
            x += 1 if noise(i, s, seed) < 0.5 else 0
            y += 1


def cave(c: Canvas, seed=64, base='1', rock='2', glint='f'):
    """The dark rock behind a cave, with glints (64 the cave, 65 the deep)."""
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 4) * 0.7 + smooth_noise(x, y, 32, seed + 1, 8) * 0.3
            k = base
            if n > 0.52:
                k = rock if n > 0.58 or dither(x, y, 0.5) else base
            if n > 0.74:
                k = glint if dither(x, y, 0.4) else rock
            c.set(x, y, k)


def deep_cave(c: Canvas):
    """The deep cave's rock: the cave's own colours with fewer glints."""
    cave(c, 65, base='1', rock='2', glint='2')


def block(c: Canvas, x, y, w, h, face, light, dark, outline=None, seed=0, speckle=None):
    """A bevelled block: light top/left edge, dark bottom/right edge."""
    c.rect(x, y, w, h, face)
    if speckle:
        for yy in range(y + 2, y + h - 2):
            for xx in range(x + 2, x + w - 2):
                if noise(xx, yy, seed) < 0.12:
                    c.set(xx, yy, speckle)
    c.hline(x, x + w - 1, y, light)
    c.vline(x, y, y + h - 1, light)
    c.hline(x, x + w - 1, y + h - 1, dark)
    c.vline(x + w - 1, y, y + h - 1, dark)
    if outline:
        c.set(x + w - 1, y + h - 1, outline)


def bricks(c: Canvas, bw, bh, face, light, dark, mortar, seed=0, speckle=None, offset=None):
    """A seamless brick wall: rows of bw x bh bricks, every other row shifted."""
    offset = bw // 2 if offset is None else offset
    c.rect(0, 0, 32, 32, mortar)
    for row in range(32 // bh + 1):
        y = row * bh
        shift = (row % 2) * offset
        for col in range(-1, 32 // bw + 2):
            x = col * bw + shift
            brick = Canvas(bw - 1, bh - 1)
            block(brick, 0, 0, bw - 1, bh - 1, face, light, dark, seed=seed + row * 7 + col,
                  speckle=speckle)
            for yy in range(bh - 1):
                for xx in range(bw - 1):
                    if 0 <= y + yy < 32:
                        c.wrap_set(x + xx, y + yy, brick.px[yy][xx])


def dark_bricks(c: Canvas):
    """The dark blue bricks of a castle cellar or a deep cave."""
    bricks(c, 16, 8, 'f', 'h', '1', '1', seed=71, speckle='1')
    c.replace('h', 'g')


def planks_horizontal(c: Canvas, y0, h, keys=('6', 'v', '4', '3'), seed=30, board=8):
    light, mid, dark, deep = keys
    for y in range(y0, y0 + h):
        r = (y - y0) % board
        for x in range(32):
            if r == 0:
                k = light
            elif r == board - 1:
                k = deep
            else:
                n = smooth_noise(x * 0.5, y * 3, 32, seed + (y - y0) // board, 8)
                k = mid if n > 0.4 else dark
            c.set(x, y, k)
    for i in range((h // board) + 1):
        x = int(noise(i, 5, seed) * 28) + 2
        for y in range(y0 + i * board + 1, min(y0 + h, y0 + (i + 1) * board - 1)):
            c.set(x, y, deep)
        c.set(x + 1, y0 + i * board + 1, light)


def planks_vertical(c: Canvas, keys=('6', 'v', '4', '3'), seed=31, board=8):
    light, mid, dark, deep = keys
    for x in range(32):
        r = x % board
        for y in range(32):
            if r == 0:
                k = light
            elif r == board - 1:
                k = deep
            else:
                n = smooth_noise(x * 3, y * 0.5, 32, seed + x // board, 8)
                k = mid if n > 0.45 else dark
            c.set(x, y, k)
    for i in range(32 // board):
        y = int(noise(i, 6, seed) * 26) + 3
        c.set(i * board + 3, y, deep)
        c.set(i * board + 4, y, deep)
        c.set(i * board + 3, y + 1, dark)


def shrine_boards(c: Canvas, seed=44):
    """The dark boards of a panelled room or of the shrine's walls."""
    planks_vertical(c, keys=('v', '4', '3', '2'), seed=seed)


def panelling(c: Canvas):
    """A panelled room's wall: the dark boards over a skirting board."""
    shrine_boards(c, seed=34)
    c.rect(0, 24, 32, 8, '3')
    c.hline(0, 31, 24, '4')
    c.hline(0, 31, 25, 'v')
    c.hline(0, 31, 31, '2')


def water(c: Canvas, y0=0, seed=40, deep=False):
    """Water body: royal blue with slow lighter ripples, seamless."""
    for y in range(y0, 32):
        for x in range(32):
            n = smooth_noise(x + y * 0.5, y * 2, 32, seed, 4)
            k = 'h'
            if n > 0.62:
                k = 'i' if dither(x, y, (n - 0.62) * 2.5) else 'h'
            elif n < 0.3:
                k = 'g' if dither(x, y, (0.3 - n) * 2) else 'h'
            if deep and n < 0.16 and dither(x, y, 0.5):
                k = 'f'
            c.set(x, y, k)
    for i in range(4):
        x, y = int(noise(i, 1, seed) * 28), y0 + 2 + int(noise(i, 2, seed) * (29 - y0))
        if y < 32:
            c.hline(x, x + 2 + int(noise(i, 3, seed) * 3), y, 'i')


def sea(c: Canvas, seed=50):
    """Underwater-coloured background of the lake world (no swimming: scenery)."""
    for y in range(32):
        for x in range(32):
            n = smooth_noise(x, y, 32, seed, 2)
            c.set(x, y, 'f' if n < 0.32 and dither(x, y, (0.32 - n) * 2.5) else 'g')
    # faint light rays slanting down
    for x0 in (4, 19):
        for y in range(32):
            for w in range(3):
                x = x0 + y // 4 + w
                if dither(x, y, 0.25 if w != 1 else 0.4):
                    c.set(x % 32, y, 'b' if c.get(x % 32, y) == 'g' else c.get(x % 32, y))
