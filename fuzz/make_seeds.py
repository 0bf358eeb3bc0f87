#!/usr/bin/env python3
"""Seed corpora for the fuzz targets: the shipped data as the build makes it,
and damaged variants of each file (cut short, grown, bits flipped, fields
pushed to their limits), one folder per target.

    fuzz/make_seeds.py DATA_DIR TEST_WORLD SOURCE_DIR OUT_DIR
"""
import os
import random
import struct
import sys

data_dir, test_world, source_dir, out_dir = sys.argv[1:5]
rng = random.Random(14)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def flips(blob, n):
    out = []
    for _ in range(n):
        b = bytearray(blob)
        for _ in range(rng.randint(1, 4)):
            if b:
                b[rng.randrange(len(b))] ^= 1 << rng.randrange(8)
        out.append(bytes(b))
    return out


def cuts(blob, points):
    return [blob[:p] for p in points if p <= len(blob)]


def write(target, seeds):
    folder = os.path.join(out_dir, target)
    os.makedirs(folder, exist_ok=True)
    for i, s in enumerate(seeds):
        with open(os.path.join(folder, f'seed-{i:03d}'), 'wb') as f:
            f.write(s)


# The world map: the game's and the test world, cut, grown, crowded, flipped.
maps = [read(os.path.join(data_dir, 'map.mpr')), read(test_world)]
overfull = bytearray(29126)
for n in range(202):
    overfull[6 + n] = 224 + n % 5
crowded = bytearray(maps[1])
for c in range(16):
    crowded[6 + 14560 + c] = 110  # sixteen skulls in the top row of room (0, 0)
map_seeds = maps + [bytes(overfull), bytes(crowded), b'', maps[0] + b'\xff' * 100]
for m in maps:
    map_seeds += cuts(m, [0, 5, 6, 7, 14566, 14567, 29125]) + flips(m, 6)
write('map_file', map_seeds)

# The message file: as built, and broken in each way the reader guards.
kaiwa = read(os.path.join(data_dir, 'kaiwa.ptx'))
lines = kaiwa.split(b'\r\n')
message_seeds = [kaiwa, kaiwa.replace(b'\r\n', b'\n'), kaiwa.replace(b'\r\n', b'\r'),
                 b'51\r\n' + kaiwa.split(b'\r\n', 1)[1], b'-1\r\n', b'0\r\n*\r\n', b'',
                 b'2\r\n' + b'x\r\n' * 60 + b'*\r\n', kaiwa[:len(kaiwa) // 2] + b'\x1a' + kaiwa[len(kaiwa) // 2:],
                 b'1\r\n+1\r\n+\r\n+\x83\r\n@\r\n\x83\x5c\x80\xfd\r\n*\r\n',
                 b'\x1b[31m\r\n', b' 3 \r\n*\r\n', b'1\r\n' + b'\x81' * 300 + b'\r\n*\r\n']
message_seeds += cuts(kaiwa, [1, 2, 3, len(kaiwa) - 3]) + flips(kaiwa, 8)
write('message_file', message_seeds)

# The save file: records over the test world's registry, with key bytes after.
world = read(test_world)
codes = [t - 223 for t in world[6:6 + 14560] if 224 <= t <= 228]
codes += [6 for u in world[6 + 14560:6 + 2 * 14560] if 78 <= u <= 80]
codes = (codes + [0] * 201)[:201]


def record(room=(0, 0), hero=(208, 128), stage=0, music=1, sword=0, hp=16, items=(0,) * 6, state=codes):
    return struct.pack('<8i', room[0], room[1], hero[0], hero[1], stage, music, sword, hp) + \
        bytes(items) + bytes(state)


taken = [c if i % 2 else 0 for i, c in enumerate(codes)]
saves = [record(), record(room=(1, 1), hero=(32, 256), stage=5, music=0, sword=3, hp=1,
                           items=(1, 1, 1, 1, 1, 2), state=taken),
         record(room=(6, 12), hero=(480, 288), stage=17, music=2, sword=1, hp=16, items=(0, 1, 0, 1, 0, 1))]
walk = bytes([2, 2, 2, 0x12, 2, 1, 1, 0x21, 4, 8, 0x40, 0, 0x40, 0x10, 0x10])
save_seeds = saves + [s + walk for s in saves] + [saves[0] + b'\x00', b'']
save_seeds += cuts(saves[1], [0, 1, 4, 32, 38, 238]) + flips(saves[1], 10)
write('save_file', save_seeds)

# Sounds and tunes.
wavs = [read(os.path.join(data_dir, f'oto{n}.wav')) for n in range(1, 7)]
wav_seeds = wavs + cuts(wavs[0], [0, 11, 12, 20, 36, 44, 45]) + flips(wavs[0], 6)
big = bytearray(wavs[0])
big[40:44] = b'\xff\xff\xff\xff'  # a data chunk that claims 4 GB
slow = bytearray(wavs[0])
slow[28:32] = b'\x01\x00\x00\x00'  # one byte a second
write('wav_length', wav_seeds + [bytes(big), bytes(slow)])

tunes = [read(os.path.join(data_dir, f'music_{c}.mid')) for c in 'abcd']
smpte = bytearray(tunes[0])
smpte[12:14] = b'\xe7\x28'
midi_seeds = tunes + [bytes(smpte)] + cuts(tunes[0], [0, 13, 14, 22, 23, 30, 60]) + flips(tunes[0], 8)
midi_seeds.append(b'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x01MTrk\x00\x00\x00\x01\x00')
write('midi_length', midi_seeds)

# Key files.
keys = read(os.path.join(source_dir, 'bench', 'sim_play.keys'))
key_seeds = [keys, b'seed 7\n1 -\n2 Z+RIGHT\n5 J0+J9+SPACE\n', b'1 Z\n1 X\n', b'seed -1\n', b'1 FLY\n',
             b'0 Z\n', b'99999999999999999999 Z\n', b'1 Z+\n', b'1 \x1b[2J\n', b'# only a comment\n',
             b'1 Z extra\n', b'seed 1\nseed 2\n', b'1 -\nseed 3\n', keys.replace(b'\n', b'\r\n')]
key_seeds += flips(keys, 6)
write('key_script', key_seeds)

# The raster layer reads its operations from the bytes: any bytes will do.
write('raster', [bytes(rng.randrange(256) for _ in range(rng.randint(0, 200))) for _ in range(16)] + [b''])
