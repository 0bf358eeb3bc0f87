#!/usr/bin/env python3
"""Check the built sound effects and tunes the way the game will use them.

    assets_check.py --data-dir build/data --media-length build/miltea-media-length

Sound effects oto1.wav .. oto6.wav: 16-bit PCM mono 44100 Hz, 0.1 .. 0.7 s
as the game counts them, starting and ending in silence (no click when played
or stopped), at a moderate level.  Tunes music_a.mid .. music_d.mid: read back
by the game's own reader (miltea-media-length, not the compiler's) and checked
as a player hears them: format 1 at 480 ticks per quarter, a tempo, a program
for every voice but the drums, every note started is ended, 30 .. 90 s long,
no byte the game passes over, and every track ends on the same tick, a whole
number of bars, so the tune loops on the beat.
"""

import argparse
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "audio"))
import media_facts  # noqa: E402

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


def check_effect(path, media_length=None):
    params, samples = read_wav(path)
    if params != (1, 2, EFFECT_RATE):
        raise Bad("%s: %d channels, %d bytes a sample, %d Hz; wanted mono "
                  "16-bit %d Hz" % ((path,) + params + (EFFECT_RATE,)))
    seconds = media_facts.read(path, media_length)["length_ms"] / 1000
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

def read_smf(path, media_length=None):
    """The tune as the game reads it: (format, division, tracks, length in
    ms); a track is a list of (tick, status, bytes) with absolute ticks; meta
    events have status 0xFF and bytes = (type, payload)."""
    facts = media_facts.read(path, media_length, events=True)
    if facts["unread_bytes"]:
        raise Bad("%d bytes after a track's end or the last track, which the "
                  "game never reads" % facts["unread_bytes"])
    tracks = [[(tick, status, (data[0], bytes(data[1:])) if status == 0xFF else bytes(data))
               for tick, status, data in track] for track in facts["track_events"]]
    return facts["format"], facts["division"], tracks, facts["length_ms"]


def tune_facts(path, media_length=None):
    """Check a tune; return its length in seconds as the game counts it and
    its track count."""
    fmt, division, tracks, length_ms = read_smf(path, media_length)
    if fmt != 1 or division != 480:
        raise Bad("%s: format %d, %d ticks a quarter; wanted 1 and 480"
                  % (path, fmt, division))
    metas = {e[2][0]: e[2][1] for e in tracks[0] if e[1] == 0xFF}
    if 0x51 not in metas or 0x58 not in metas:
        raise Bad("%s: the first track has no tempo or metre" % path)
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
    return length_ms / 1000, len(tracks)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--media-length", required=True,
                        help="the game's reader of sound and tune lengths (tools/audio/media_length)")
    args = parser.parse_args(argv)
    faults = []
    for name in EFFECTS:
        try:
            check_effect(os.path.join(args.data_dir, name), args.media_length)
        except (Bad, OSError, wave.Error, EOFError) as err:
            faults.append(str(err))
        except media_facts.Refused as err:
            faults.append("%s: %s" % (name, err))
    for name in TUNES:
        path = os.path.join(args.data_dir, name)
        try:
            seconds, _ = tune_facts(path, args.media_length)
            if not 30 <= seconds <= 90:
                faults.append("%s: %.1f s long, not 30 .. 90 s" % (path, seconds))
        except (Bad, media_facts.Refused, OSError, IndexError) as err:
            faults.append("%s: %s" % (path, err) if path not in str(err)
                          else str(err))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
