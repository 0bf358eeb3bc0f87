#!/usr/bin/env python3
"""Where a looping tune comes round in the game's mixed sound, and how long it
falls silent there: reads what SDL's disk audio driver wrote (16-bit stereo
at 44100 Hz), finds where the tune first sounds, and prints, in 10 ms steps,
the longest stretch below -60 dBFS from halfway through the tune's length to
well past it, where it ends (the restart), and the peak level and clipped
samples of the whole recording.

    measure_tune_loop.py RECORDING.raw LENGTH_MS
"""

import array
import math
import sys

RATE = 44100
STEP = RATE // 100  # 10 ms


def main(argv):
    path, length_ms = argv[0], int(argv[1])
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    frames = len(samples) // 2
    levels = []
    for start in range(0, frames - STEP, STEP):
        chunk = samples[2 * start:2 * (start + STEP)]
        rms = math.sqrt(sum(s * s for s in chunk[::4]) / (len(chunk) // 4))
        levels.append(20 * math.log10(rms / 32768) if rms > 0 else -120.0)
    quiet = -60.0
    first = next((i for i, db in enumerate(levels) if db > quiet), None)
    if first is None:
        print("no sound at all")
        return 1
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if s in (32767, -32768))
    print("recording %.1f s; the tune first sounds at %.2f s; peak %.1f dBFS; %d samples at full scale"
          % (frames / RATE, first / 100, 20 * math.log10(max(peak, 1) / 32768), clipped))
    # up to half a second before the recording stops (the game being ended)
    lo, hi = first + length_ms // 20, min(len(levels) - 50, first + length_ms // 10 + 800)
    best, best_end, run = 0, None, 0
    for i in range(lo, hi):
        run = run + 1 if levels[i] <= quiet else 0
        if run > best:
            best, best_end = run, i + 1
    if best_end is None:
        print("never below %d dBFS between %.1f s and %.1f s: no gap" % (quiet, lo / 100, hi / 100))
    else:
        print("longest stretch below %d dBFS: %d ms, from %.2f s to %.2f s (%.2f s after the tune's start;"
              " its length is %.3f s)" % (quiet, best * 10, (best_end - best) / 100, best_end / 100,
                                          (best_end - first) / 100, length_ms / 1000))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
