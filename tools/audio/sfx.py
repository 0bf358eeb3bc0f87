#!/usr/bin/env python3
"""Synthesise the game's sound effects from their text sources.

    sfx.py SOURCE.txt -o OUT.wav      one effect
    sfx.py --check SOURCE.txt ...     read and render, write nothing

Output: 16-bit PCM, mono, 44100 Hz, the rate the game mixes at, so that
loading an effect is a copy and not a resampling.  The same source always
gives the same file (noise comes from a seeded generator of our own).

The source
----------
Lines of "key value..."; '#' starts a comment.  The first lines describe the
whole sound, then one or more "[layer]" sections are mixed together:

    duration 0.25          # seconds, 0.02 .. 2
    volume   0.45          # peak of the finished sound, 0.05 .. 0.9 of full
                           # scale (the mix is scaled to exactly this peak)
    [layer]
    wave     square        # square, triangle, sine, saw or noise
    duty     0.25          # square only, 0.05 .. 0.95 (default 0.5)
    freq     880 -> 220    # Hz, a glide from the first to the second value;
                           # for noise: how often a new random value is
                           # drawn (the noise's pitch), default every sample
    glide    exp           # exp (default) or linear
    arpeggio 0 4 7 12      # semitones above freq, one after the other...
    step     0.07          # ...each this long (default: an equal share)
    vibrato  0.5 30        # depth in semitones, rate in Hz
    filter   bandpass 800 -> 5000   # lowpass, bandpass or highpass, cutoff
                                    # Hz (a glide, like freq)
    resonance 1.2          # filter Q, 0.5 .. 10 (default 0.707)
    crush    4000 -> 800   # hold each output value at this rate (Hz): grit
    start    0             # where the layer begins, seconds (default 0)
    length   0.2           # how long it sounds (default: to the end)
    attack   0.004         # envelope: rise from silence, at least 2 ms
    decay    0.05          # exponential fall after the attack, time
                           # constant in seconds (0 or absent: none)
    release  0.05          # fall to silence at the end, at least 5 ms
    level    1.0           # share of this layer in the mix
    seed     7             # noise generator seed (default 1)

Every layer starts and ends in silence (attack and release ramps), so the
effect never clicks when it starts, ends or is stopped midway.
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 44100

WAVES = ("square", "triangle", "sine", "saw", "noise")
FILTERS = ("lowpass", "bandpass", "highpass")


class Fault(Exception):
    pass


# -- reading the source -----------------------------------------------------

class Sweep:
    """A value that glides from `start` to `end` over a layer."""

    def __init__(self, start, end, exponential=True):
        self.start, self.end, self.exponential = start, end, exponential

    def at(self, fraction):
        if self.start == self.end:
            return self.start
        if self.exponential:
            return self.start * (self.end / self.start) ** fraction
        return self.start + (self.end - self.start) * fraction


class Layer:
    def __init__(self, lineno):
        self.lineno = lineno
        self.wave = None
        self.duty = 0.5
        self.freq = None
        self.glide = "exp"
        self.arpeggio = [0]
        self.step = None
        self.vibrato = (0.0, 0.0)
        self.filter = None
        self.resonance = 0.707
        self.crush = None
        self.start = 0.0
        self.length = None
        self.attack = None
        self.decay = 0.0
        self.release = None
        self.level = 1.0
        self.seed = 1


class Sound:
    def __init__(self):
        self.duration = None
        self.volume = None
        self.layers = []


class Reader:
    def __init__(self, path):
        self.path = path
        self.lineno = 0

    def fail(self, reason, lineno=None):
        raise Fault("%s:%d: %s" % (self.path, lineno or self.lineno, reason))

    def number(self, word, low, high, what):
        try:
            value = float(word)
        except ValueError:
            self.fail("%s: '%s' is not a number" % (what, word))
        if not (math.isfinite(value) and low <= value <= high):
            self.fail("%s: %s is outside %g .. %g" % (what, word, low, high))
        return value

    def sweep(self, words, low, high, what):
        """"F" or "F1 -> F2"."""
        if len(words) == 1:
            value = self.number(words[0], low, high, what)
            return value, value
        if len(words) == 3 and words[1] == "->":
            return (self.number(words[0], low, high, what),
                    self.number(words[2], low, high, what))
        self.fail("%s: expected a value or 'FROM -> TO'" % what)

    def count(self, words, n, key):
        if len(words) != n:
            self.fail("'%s' takes %d value%s" % (key, n, "" if n == 1 else "s"))

    def read(self, text):
        sound = Sound()
        layer = None
        for self.lineno, line in enumerate(text.split("\n"), 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line == "[layer]":
                layer = Layer(self.lineno)
                sound.layers.append(layer)
                continue
            key, *words = line.split()
            if layer is None:
                self.sound_key(sound, key, words)
            else:
                self.layer_key(layer, key, words)
        self.lineno = 0
        self.complete(sound)
        return sound

    def sound_key(self, sound, key, words):
        if key == "duration":
            self.count(words, 1, key)
            sound.duration = self.number(words[0], 0.02, 2.0, key)
        elif key == "volume":
            self.count(words, 1, key)
            sound.volume = self.number(words[0], 0.05, 0.9, key)
        else:
            self.fail("unknown key '%s' before the first [layer] (duration, "
                      "volume)" % key)

    def layer_key(self, layer, key, words):
        if key == "wave":
            self.count(words, 1, key)
            if words[0] not in WAVES:
                self.fail("wave '%s': choose %s" % (words[0], ", ".join(WAVES)))
            layer.wave = words[0]
        elif key == "duty":
            self.count(words, 1, key)
            layer.duty = self.number(words[0], 0.05, 0.95, key)
        elif key == "freq":
            layer.freq = self.sweep(words, 20.0, RATE / 2, key)
        elif key == "glide":
            self.count(words, 1, key)
            if words[0] not in ("exp", "linear"):
                self.fail("glide '%s': choose exp or linear" % words[0])
            layer.glide = words[0]
        elif key == "arpeggio":
            if not words:
                self.fail("'arpeggio' needs at least one step")
            layer.arpeggio = [self.number(w, -48, 48, key) for w in words]
        elif key == "step":
            self.count(words, 1, key)
            layer.step = self.number(words[0], 0.01, 2.0, key)
        elif key == "vibrato":
            self.count(words, 2, key)
            layer.vibrato = (self.number(words[0], 0, 12, "vibrato depth"),
                             self.number(words[1], 0.1, 100, "vibrato rate"))
        elif key == "filter":
            if not words or words[0] not in FILTERS:
                self.fail("filter: choose %s, then a cutoff" % ", ".join(FILTERS))
            layer.filter = (words[0],) + self.sweep(words[1:], 20.0,
                                                    RATE * 0.45, "filter cutoff")
        elif key == "resonance":
            self.count(words, 1, key)
            layer.resonance = self.number(words[0], 0.5, 10, key)
        elif key == "crush":
            layer.crush = self.sweep(words, 100.0, RATE, key)
        elif key in ("start", "length", "attack", "decay", "release"):
            self.count(words, 1, key)
            setattr(layer, key, self.number(words[0], 0, 2.0, key))
        elif key == "level":
            self.count(words, 1, key)
            layer.level = self.number(words[0], 0.01, 4, key)
        elif key == "seed":
            self.count(words, 1, key)
            if not words[0].isdigit() or not 1 <= int(words[0]) < 2 ** 32:
                self.fail("seed: a whole number 1 .. 4294967295")
            layer.seed = int(words[0])
        else:
            self.fail("unknown key '%s' in a layer" % key)

    def complete(self, sound):
        if sound.duration is None:
            self.fail("no 'duration'", 1)
        if sound.volume is None:
            self.fail("no 'volume'", 1)
        if not sound.layers:
            self.fail("no [layer]", 1)
        for layer in sound.layers:
            line = layer.lineno
            if layer.wave is None:
                self.fail("layer without 'wave'", line)
            if layer.freq is None and layer.wave != "noise":
                self.fail("a %s layer needs 'freq'" % layer.wave, line)
            if layer.length is None:
                layer.length = sound.duration - layer.start
            if layer.length <= 0 or \
                    layer.start + layer.length > sound.duration + 1e-9:
                self.fail("layer runs past the sound's duration %g s"
                          % sound.duration, line)
            if layer.attack is None or layer.attack < 0.002:
                self.fail("layer needs 'attack' of at least 0.002 s "
                          "(a sudden start clicks)", line)
            if layer.release is None or layer.release < 0.005:
                self.fail("layer needs 'release' of at least 0.005 s "
                          "(a sudden end clicks)", line)
            if layer.attack + layer.release > layer.length + 1e-9:
                self.fail("attack and release are longer than the layer", line)
            if layer.step is not None and \
                    layer.step * len(layer.arpeggio) > layer.length + 1e-9:
                self.fail("the arpeggio's steps run past the layer's length",
                          line)


def load(path):
    try:
        with open(path, "rb") as handle:
            data = handle.read()
    except OSError as err:
        raise Fault("%s: cannot read: %s" % (path, err.strerror))
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        raise Fault("%s: not UTF-8 text" % path)
    return Reader(path).read(text)


# -- rendering --------------------------------------------------------------

def poly_blep(t, dt):
    """Band-limited step correction, so that square and saw do not alias."""
    if t < dt:
        x = t / dt
        return x + x - x * x - 1.0
    if t > 1.0 - dt:
        x = (t - 1.0) / dt
        return x * x + x + x + 1.0
    return 0.0


class Noise:
    """xorshift32: the same seed gives the same noise on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def render_layer(layer):
    count = int(round(layer.length * RATE))
    out = [0.0] * count
    exponential = layer.glide == "exp"
    freq = Sweep(*(layer.freq or (RATE / 2, RATE / 2)), exponential)
    cutoff = Sweep(*layer.filter[1:], True) if layer.filter else None
    crush = Sweep(*layer.crush, True) if layer.crush else None
    step = layer.step or layer.length / len(layer.arpeggio)
    depth, rate = layer.vibrato
    noise = Noise(layer.seed)
    phase = 0.0
    held = 0.0
    ic1 = ic2 = 0.0                     # filter state
    crush_phase, crushed = 1.0, 0.0
    dc_in = dc_out = 0.0                # DC blocker state
    for i in range(count):
        time = i / RATE
        fraction = i / count
        semis = layer.arpeggio[min(int(time / step), len(layer.arpeggio) - 1)]
        if depth:
            semis += depth * math.sin(2 * math.pi * rate * time)
        f = freq.at(fraction) * 2.0 ** (semis / 12.0)
        dt = min(f / RATE, 0.5)
        # oscillator
        if layer.wave == "noise":
            if phase + dt >= 1.0 or layer.freq is None or i == 0:
                held = noise.next()
            x = held
        elif layer.wave == "square":
            x = 1.0 if phase < layer.duty else -1.0
            x += poly_blep(phase, dt)
            x -= poly_blep((phase - layer.duty) % 1.0, dt)
        elif layer.wave == "saw":
            x = 2.0 * phase - 1.0 - poly_blep(phase, dt)
        elif layer.wave == "triangle":
            x = 4.0 * abs(phase - 0.5) - 1.0
        else:
            x = math.sin(2 * math.pi * phase)
        phase = (phase + dt) % 1.0
        # remove any DC (a square of uneven duty has some)
        dc_out = x - dc_in + 0.995 * dc_out
        dc_in = x
        x = dc_out
        # state-variable filter (topology-preserving form: stable up to
        # half the sample rate, also while the cutoff glides)
        if cutoff:
            g = math.tan(math.pi * min(cutoff.at(fraction), RATE * 0.45) / RATE)
            k = 1.0 / layer.resonance
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
            v3 = x - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2.0 * v1 - ic1
            ic2 = 2.0 * v2 - ic2
            mode = layer.filter[0]
            x = v2 if mode == "lowpass" else v1 if mode == "bandpass" \
                else x - k * v1 - v2
        # sample-and-hold grit
        if crush:
            crush_phase += crush.at(fraction) / RATE
            if crush_phase >= 1.0:
                crush_phase -= math.floor(crush_phase)
                crushed = x
            x = crushed
        out[i] = x * envelope(layer, time, count / RATE)
    return out


def envelope(layer, time, length):
    if time < layer.attack:
        gain = time / layer.attack
    else:
        gain = math.exp(-(time - layer.attack) / layer.decay) \
            if layer.decay > 0 else 1.0
    left = length - time
    if left < layer.release:
        gain *= max(left, 0.0) / layer.release
    return gain


def render(sound, path="sound"):
    count = int(round(sound.duration * RATE))
    mix = [0.0] * count
    for layer in sound.layers:
        offset = int(round(layer.start * RATE))
        samples = render_layer(layer)
        level = layer.level
        for i, value in enumerate(samples):
            if offset + i < count:
                mix[offset + i] += value * level
    peak = max(abs(v) for v in mix)
    if peak < 1e-6:
        raise Fault("%s: the sound is silent" % path)
    scale = sound.volume * 32767.0 / peak
    return [int(round(v * scale)) for v in mix]


def write_wav(path, samples):
    data = struct.pack("<%dh" % len(samples), *samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def main(argv):
    parser = argparse.ArgumentParser(description="Synthesise a sound effect.")
    parser.add_argument("sources", nargs="+", metavar="SOURCE")
    parser.add_argument("-o", "--output", help="WAV file to write")
    parser.add_argument("--check", action="store_true",
                        help="read and render the sources, write nothing")
    args = parser.parse_args(argv)
    if not args.check and (not args.output or len(args.sources) != 1):
        parser.error("give one SOURCE and -o OUTPUT, or --check SOURCE...")
    status = 0
    for source in args.sources:
        try:
            samples = render(load(source), source)
        except Fault as fault:
            print(fault, file=sys.stderr)
            status = 1
            continue
        if not args.check:
            try:
                write_wav(args.output, samples)
            except OSError as err:
                print("%s: cannot write: %s" % (args.output, err.strerror),
                      file=sys.stderr)
                if os.path.exists(args.output):
                    os.remove(args.output)
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
