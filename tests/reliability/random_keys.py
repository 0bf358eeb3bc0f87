#!/usr/bin/env python3
"""A long key file of random play for the simulator, the same on every run:
the keys change every 1 to 8 ticks, walking one way for a while with jumps,
swings, Up, the pause and now and then a joystick input on top.

    tests/reliability/random_keys.py TICKS [SEED] > random.keys
"""
import random
import sys

ticks = int(sys.argv[1])
seed = int(sys.argv[2]) if len(sys.argv) > 2 else 14
rng = random.Random(seed)
print(f'# {ticks} ticks of random keys, seed {seed} (tests/reliability/random_keys.py)')
print(f'seed {seed}')
tick = 1
while tick <= ticks:
    keys = []
    walk = rng.randrange(6)
    if walk < 2:
        keys.append('RIGHT')
    elif walk < 4:
        keys.append('LEFT')
    elif walk == 4:
        keys.append(rng.choice(['UP', 'DOWN']))
    if rng.randrange(3) == 0:
        keys.append('Z')
    if rng.randrange(4) == 0:
        keys.append('X')
    if rng.randrange(5) == 0 and 'UP' not in keys:
        keys.append('UP')
    if rng.randrange(40) == 0:
        keys.append('SPACE')
    if rng.randrange(50) == 0:
        keys.append(f'J{rng.randrange(10)}')
    print(tick, '+'.join(keys) if keys else '-')
    tick += 1 + rng.randrange(8)
