#!/usr/bin/env python3
"""Render one of the game's tunes, once, at build time: the MIDI file played
by FluidSynth with the soundfont the game ships with, made exactly as long as
the game counts the tune, so that it loops without a seam, and compressed to
Ogg Vorbis. The game plays the rendering instead of synthesising the tune
live, as long as the MIDI file is still the one it was made from.

    render_tune.py TUNE.mid --soundfont FONT.sf2 -o TUNE.ogg

Writes TUNE.ogg and, beside it, TUNE.ogg.source: which MIDI file it was made
from (its size and FNV-1a 64 hash), its length in milliseconds and frames,
and what the rendering measured (peak, loudness, samples clipped).

How long: the game counts a tune from its first tick to the last event of its
longest track, through its tempo changes, in whole milliseconds (truncated);
the rendering has exactly that many milliseconds of frames at 44100 Hz. The
count is the game's own, through miltea-media-length (--media-length).
FluidSynth's rendering goes on past that while the last notes and the reverb
die away; that tail is mixed into the rendering's beginning, which is what the
beginning sounds like when the tune comes round again, so the last frame runs
on into the first as if the tune were played over and over.
"""

import argparse
import array
import os
import subprocess
import sys
import tempfile
import wave

import media_facts

RATE = 44100
# SDL_mixer gives a live FluidSynth a gain of 0.8 at full volume; the
# rendering matches that loudness (measured, see doc/BENCHMARKS.md).
GAIN = 0.8
# Vorbis quality 4 (about 128 kbit/s): indistinguishable from the synthesiser
# at the game's level, 1 MB a minute.
QUALITY = 4
# A fixed stream serial number keeps the same input giving the same file.
SERIAL = 0x6D696C74  # "milt"


class Fault(Exception):
    pass


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def render(midi_path, soundfont, fluidsynth, wav_path):
    command = [fluidsynth, "-n", "-i", "-q", "-g", str(GAIN), "-r", str(RATE),
               "-o", "synth.cpu-cores=1", "-F", wav_path, "-T", "wav",
               "-O", "s16", soundfont, midi_path]
    done = subprocess.run(command, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    if done.returncode != 0 or not os.path.exists(wav_path):
        raise Fault("fluidsynth failed: " + done.stderr.strip())
    with wave.open(wav_path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (2, 2, RATE):
            raise Fault("fluidsynth rendered an unexpected format")
        samples = array.array("h")
        samples.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def loop(samples, frames):
    """The first `frames` frames, with everything after them mixed back into
    the start; returns the loop and how many samples had to be clipped."""
    if len(samples) < 2 * frames:
        samples.extend([0] * (2 * frames - len(samples)))
    body = array.array("i", samples[:2 * frames])  # room to add up before clipping
    tail = samples[2 * frames:]
    # A tail longer than the tune itself wraps round more than once.
    for start in range(0, len(tail), 2 * frames):
        for i, value in enumerate(tail[start:start + 2 * frames]):
            body[i] += value
    clipped = sum(1 for v in body if v > 32767 or v < -32768)
    return array.array("h", (max(-32768, min(32767, v)) for v in body)), clipped


def level_facts(samples):
    peak = max((abs(s) for s in samples), default=0)
    mean_square = sum(s * s for s in samples[::7]) / max(1, len(samples[::7]))
    return peak, mean_square ** 0.5


def write_wav(path, samples):
    data = array.array("h", samples)
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def db(value):
    import math
    return 20 * math.log10(value / 32768) if value > 0 else float("-inf")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("midi")
    parser.add_argument("--soundfont", required=True)
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--oggenc", default="oggenc")
    parser.add_argument("--media-length", default="miltea-media-length",
                        help="the game's reader of tune lengths (tools/audio/media_length)")
    parser.add_argument("--quality", type=int, default=QUALITY, choices=range(-1, 11),
                        help="Vorbis quality (default %d; the browser's page takes less)" % QUALITY)
    args = parser.parse_args(argv)
    try:
        with open(args.midi, "rb") as f:
            midi = f.read()
        length_ms = media_facts.read(args.midi, args.media_length)["length_ms"]
        frames = length_ms * RATE // 1000
        if frames == 0:
            raise Fault("the tune has no length")
        with tempfile.TemporaryDirectory() as scratch:
            rendered = os.path.join(scratch, "rendered.wav")
            looped = os.path.join(scratch, "looped.wav")
            body, clipped = loop(render(args.midi, args.soundfont, args.fluidsynth, rendered), frames)
            write_wav(looped, body)
            encoded = args.output + ".part"
            done = subprocess.run([args.oggenc, "-Q", "-q", str(args.quality), "-s", str(SERIAL),
                                   "-o", encoded, looped], stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                raise Fault("oggenc failed: " + done.stderr.strip())
        peak, rms = level_facts(body)
        os.replace(encoded, args.output)
        with open(args.output + ".source", "w", encoding="ascii") as f:
            f.write("# %s: %s rendered by FluidSynth with %s\n"
                    % (os.path.basename(args.output), os.path.basename(args.midi),
                       os.path.basename(args.soundfont)))
            f.write("midi %s %d %016x\n" % (os.path.basename(args.midi), len(midi), fnv1a64(midi)))
            f.write("length %d ms %d frames\n" % (length_ms, frames))
            f.write("# peak %.1f dBFS, RMS %.1f dBFS, %d samples clipped\n" % (db(peak), db(rms), clipped))
    except (Fault, media_facts.Refused, OSError) as e:
        print("render_tune.py: %s: %s" % (args.midi, e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
