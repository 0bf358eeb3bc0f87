#!/usr/bin/env python3
"""Check the built sound effects and tunes the way the game will use them.

    assets_check.py --data-dir build/data

Sound effects oto1.wav .. oto6.wav: 16-bit PCM mono 44100 Hz, 0.1 .. 0.7 s,
starting and ending in silence (no click when played or stopped), at a
moderate level.  Tunes music_a.mid .. music_d.mid: read back with a reader
of their own (not the compiler's) and checked as a player sees them:
format 1 at 480 ticks per quarter, a tempo, a program for every voice but
the drums, every note started is ended, 30 .. 90 s long, and every track
ends on the same tick, a whole number of bars, so the tune loops on the beat.
"""

import argparse
import os
import struct
import sys
import wave

EFFECTS = ["oto%d.wav" % n for n in range(1, 7)]
TUNES = ["music_%s.mid" % c for c in "abcd"]


class Bad(Exception):
    pass


# -- wave files -----------------------------------------------------------

# The rate the game mixes at: an effect at it is loaded without resampling.
EFFECT_RATE = 44100


def read_wav(path):
    with wave.open(path, "rb") as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        data = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(data) // 2), data)
    return params, samples


def check_effect(path):
    params, samples = read_wav(path)
    if params != (1, 2, EFFECT_RATE):
        raise Bad("%s: %d channels, %d bytes a sample, %d Hz; wanted mono "
                  "16-bit %d Hz" % ((path,) + params + (EFFECT_RATE,)))
    seconds = len(samples) / EFFECT_RATE
    if not 0.1 <= seconds <= 0.7:
        raise Bad("%s: %.3f s long, not 0.1 .. 0.7 s" % (path, seconds))
    peak = max(abs(s) for s in samples)
    if not 0.15 * 32767 <= peak <= 0.9 * 32767:
        raise Bad("%s: peak %d of 32767, not a moderate level" % (path, peak))
    # a sound that jumps out of silence (or back into it) clicks: the first
    # half millisecond and the last millisecond must stay low
    half_ms = EFFECT_RATE // 2000
    for name, part, limit in (("start", samples[:half_ms], 0.25),
                              ("end", samples[-2 * half_ms:], 0.1)):
        if max(abs(s) for s in part) > limit * peak:
            raise Bad("%s: the %s is not faded (a click)" % (path, name))
    if samples[0] != 0 or abs(samples[-1]) > 0.01 * peak:
        raise Bad("%s: does not begin and end in silence" % path)


# -- Standard MIDI Files ----------------------------------------------------

def read_varlen(data, pos):
    value = 0
    for _ in range(4):
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos
    raise Bad("a variable-length number longer than four bytes")


def read_smf(data):
    """Returns (format, division, tracks); a track is a list of
    (tick, status, bytes) with absolute ticks; meta events have status 0xFF
    and bytes = (type, payload)."""
    if data[:4] != b"MThd":
        raise Bad("no MThd header")
    length, fmt, ntracks, division = struct.unpack(">IHHH", data[4:14])
    pos = 8 + length
    tracks = []
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise Bad("track %d has no MTrk header" % len(tracks))
        size = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if len(body) != size:
            raise Bad("track %d is cut short" % len(tracks))
        pos += 8 + size
        events, tick, i, status = [], 0, 0, None
        while i < len(body):
            delta, i = read_varlen(body, i)
            tick += delta
            if body[i] & 0x80:
                status = body[i]
                i += 1
            elif status is None:
                raise Bad("running status without a status byte")
            if status == 0xFF:
                kind = body[i]
                size_, i = read_varlen(body, i + 1)
                events.append((tick, 0xFF, (kind, bytes(body[i:i + size_]))))
                i += size_
            elif status in (0xF0, 0xF7):
                size_, i = read_varlen(body, i)
                i += size_
            else:
                count = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                events.append((tick, status, bytes(body[i:i + count])))
                i += count
        tracks.append(events)
    if pos != len(data):
        raise Bad("bytes after the last track")
    return fmt, division, tracks


def tune_facts(path):
    """Check a tune; return its length in seconds and its track count."""
    with open(path, "rb") as handle:
        fmt, division, tracks = read_smf(handle.read())
    if fmt != 1 or division != 480:
        raise Bad("%s: format %d, %d ticks a quarter; wanted 1 and 480"
                  % (path, fmt, division))
    metas = {e[2][0]: e[2][1] for e in tracks[0] if e[1] == 0xFF}
    if 0x51 not in metas or 0x58 not in metas:
        raise Bad("%s: the first track has no tempo or metre" % path)
    tempo = int.from_bytes(metas[0x51], "big")
    numerator, log_denominator = metas[0x58][0], metas[0x58][1]
    bar = 4 * division * numerator // (2 ** log_denominator)
    ends = set()
    for number, track in enumerate(tracks):
        if not track or track[-1][1:] != (0xFF, (0x2F, b"")):
            raise Bad("%s: track %d does not end with an end-of-track"
                      % (path, number))
        ends.add(track[-1][0])
        if number == 0:
            continue
        channels = {e[1] & 0x0F for e in track if 0x80 <= e[1] < 0xF0}
        if len(channels) != 1:
            raise Bad("%s: track %d plays on %d channels" % (path, number,
                                                          len(channels)))
        channel = channels.pop()
        programs = [e for e in track if e[1] & 0xF0 == 0xC0]
        if channel != 9 and not programs:
            raise Bad("%s: track %d has no program" % (path, number))
        sounding = {}
        for tick, status, body in track:
            if status & 0xF0 == 0x90 and body[1] > 0:
                if body[0] in sounding:
                    raise Bad("%s: track %d starts note %d again at tick %d "
                              "while it sounds" % (path, number, body[0], tick))
                sounding[body[0]] = tick
            elif status & 0xF0 == 0x80 or (status & 0xF0 == 0x90
                                           and body[1] == 0):
                if sounding.pop(body[0], None) is None:
                    raise Bad("%s: track %d ends note %d that is not "
                              "sounding" % (path, number, body[0]))
        if sounding:
            raise Bad("%s: track %d leaves notes sounding" % (path, number))
    if len(tracks) < 2:
        raise Bad("%s: no voices" % path)
    if len(ends) != 1:
        raise Bad("%s: the tracks end at different ticks %s"
                  % (path, sorted(ends)))
    end = ends.pop()
    if end == 0 or end % bar:
        raise Bad("%s: the tune ends at tick %d, not on a bar line" % (path, end))
    return end / division * tempo / 1e6, len(tracks)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data-dir", required=True)
    args = parser.parse_args(argv)
    faults = []
    for name in EFFECTS:
        try:
            check_effect(os.path.join(args.data_dir, name))
        except (Bad, OSError, wave.Error, EOFError) as err:
            faults.append(str(err))
    for name in TUNES:
        path = os.path.join(args.data_dir, name)
        try:
            seconds, _ = tune_facts(path)
            if not 30 <= seconds <= 90:
                faults.append("%s: %.1f s long, not 30 .. 90 s" % (path, seconds))
        except (Bad, OSError, IndexError, struct.error) as err:
            faults.append("%s: %s" % (path, err) if path not in str(err)
                          else str(err))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
