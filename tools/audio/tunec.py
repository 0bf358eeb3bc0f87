#!/usr/bin/env python3
"""Compile the game's tunes, written in a subset of ABC notation, into
Standard MIDI Files.

    tunec.py TUNE.abc -o TUNE.mid [--seconds MIN MAX]
    tunec.py --check TUNE.abc ... [--seconds MIN MAX]

Output: format 1, 480 ticks per quarter note; track 0 holds the title, the
metre, the key and the tempo; then one track per voice with its name,
program, volume, pan and reverb, and its notes.  Every track ends exactly at
the end of the last bar, so a player that starts the tune again when it
ends keeps the beat.  The same source always gives the same file.

The notation
------------
    % a comment (to the end of the line)
    T:Forest path                 title
    M:4/4                         metre (every bar must be exactly this long)
    L:1/8                         unit length of a note without a number
    Q:1/4=132                     tempo: this many of these notes a minute
    K:G                           key: C, G, D, A, E, B, F#, C#, F, Bb, Eb,
                                  Ab, Db, Gb, Cb, or a minor key (Em, F#m...)
    V:flute program=74 channel=1 volume=100 pan=64 reverb=40 velocity=90
                                  a voice, and its General MIDI program
                                  (1..128, as the GM list counts); channel
                                  10 is the drum kit, program not needed.
                                  Also gate=0.9 (share of each note sounded)
                                  and transpose=N (semitones).
    |: GABc d2 B2 | "Em" e4 z4 :|  music lines belong to the voice named by
                                  the last V: line

Notes: C D E F G A B from middle C (MIDI 60) up, c d e f g a b an octave
higher; ' raises and , lowers an octave; ^ sharp, _ flat, = natural (^^ __
double), which hold to the end of the bar like written accidentals.  A
number after a note multiplies the unit length, /2 or / halves it, 3/2 and
so on.  z is a rest.  [CEG] is a chord (length after the bracket).  A - after
a note ties it to the next one of the same pitch.  (3abc plays three notes
in the time of two, (2 two in the time of three.  a>b and a<b are dotted
pairs.  !pp! !p! !mp! !mf! !f! !ff! set the loudness of the notes that
follow.  "Am" and other quoted text are notes for the reader, not played.
Bars: | || |] [| and the repeats |: :| :: with endings [1 [2 (or |1 :|2).

The tune loops from the top, so there is no pickup bar: every bar of every
voice is full, and all voices are equally long.
"""

import argparse
import math
import os
import struct
import sys
from fractions import Fraction

TICKS_PER_QUARTER = 480

SHARP_KEYS = ["C", "G", "D", "A", "E", "B", "F#", "C#"]
FLAT_KEYS = ["C", "F", "Bb", "Eb", "Ab", "Db", "Gb", "Cb"]
MINOR_SHARP = ["Am", "Em", "Bm", "F#m", "C#m", "G#m", "D#m", "A#m"]
MINOR_FLAT = ["Am", "Dm", "Gm", "Cm", "Fm", "Bbm", "Ebm", "Abm"]
SHARP_ORDER = "FCGDAEB"
FLAT_ORDER = "BEADGCF"
LETTER_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DYNAMICS = {"ppp": 30, "pp": 45, "p": 60, "mp": 75, "mf": 90, "f": 105,
            "ff": 118, "fff": 127}


class Fault(Exception):
    pass


def key_signature(name):
    """Sharps (>0) or flats (<0) of a key name, and whether it is minor."""
    text = name.strip()
    for suffix in ("min", "m"):
        if text.endswith(suffix) and not text.endswith("maj"):
            minor = text[:-len(suffix)] + "m"
            if minor in MINOR_SHARP:
                return MINOR_SHARP.index(minor), True
            if minor in MINOR_FLAT:
                return -MINOR_FLAT.index(minor), True
            return None
    if text.endswith("maj"):
        text = text[:-3]
    if text in SHARP_KEYS:
        return SHARP_KEYS.index(text), False
    if text in FLAT_KEYS:
        return -FLAT_KEYS.index(text), False
    return None


class Voice:
    def __init__(self, name, lineno):
        self.name = name
        self.lineno = lineno
        self.program = None
        self.channel = None
        self.volume = 100
        self.pan = 64
        self.reverb = 40
        self.velocity = 90
        self.gate = Fraction(1)
        self.transpose = 0
        self.lines = []             # (lineno, text)
        self.events = []            # (start, length, pitch, velocity)
        self.length = Fraction(0)   # in whole notes


class Bar:
    def __init__(self, lineno):
        self.lineno = lineno
        self.items = []             # ("note", lineno, pitches, length, tie)
        self.open = None            # line of a |: before it
        self.close = None           # line of a :| after it
        self.ending = None          # 1 or 2: first or second ending


class Tune:
    def __init__(self):
        self.title = None
        self.metre = None           # (numerator, denominator)
        self.unit = None            # Fraction of a whole note
        self.tempo = None           # (Fraction of a whole note, per minute)
        self.key = None             # (sharps, minor)
        self.voices = []


class Parser:
    def __init__(self, path):
        self.path = path

    def fail(self, lineno, reason):
        raise Fault("%s:%d: %s" % (self.path, lineno, reason))

    # -- header and voice lines ---------------------------------------------

    def read(self, text):
        tune = Tune()
        voice = None
        for lineno, line in enumerate(text.split("\n"), 1):
            line = line.split("%", 1)[0].rstrip()
            if not line.strip():
                continue
            if len(line) >= 2 and line[1] == ":" and line[0].isalpha() \
                    and line[0].isupper():
                field, value = line[0], line[2:].strip()
                if field == "V":
                    voice = self.voice(tune, lineno, value)
                elif voice is not None or any(v.lines for v in tune.voices):
                    self.fail(lineno, "%s: is a header field; it must come "
                              "before the first voice" % field)
                else:
                    self.header(tune, lineno, field, value)
                continue
            if voice is None:
                self.fail(lineno, "music before the first V: line")
            voice.lines.append((lineno, line))
        self.complete(tune)
        for voice in tune.voices:
            self.music(tune, voice)
        self.check_lengths(tune)
        return tune

    def header(self, tune, lineno, field, value):
        if field == "T":
            tune.title = value
        elif field in ("X", "C", "N", "Z"):
            pass                                    # number, composer, notes
        elif field == "M":
            try:
                top, bottom = value.split("/")
                metre = (int(top), int(bottom))
            except ValueError:
                self.fail(lineno, "M: needs a metre such as 4/4 or 6/8")
            if not 1 <= metre[0] <= 32 or metre[1] not in (1, 2, 4, 8, 16):
                self.fail(lineno, "M:%s is not a metre this compiler takes"
                          % value)
            tune.metre = metre
        elif field == "L":
            tune.unit = self.fraction(lineno, value, "L:")
        elif field == "Q":
            if "=" not in value:
                self.fail(lineno, "Q: needs a beat and a rate, as in Q:1/4=120")
            beat, rate = value.split("=", 1)
            beat = self.fraction(lineno, beat, "Q:")
            try:
                rate = int(rate)
            except ValueError:
                self.fail(lineno, "Q: rate '%s' is not a whole number" % rate)
            if not 20 <= rate <= 400:
                self.fail(lineno, "Q: rate %d is outside 20..400" % rate)
            tune.tempo = (beat, rate)
        elif field == "K":
            key = key_signature(value)
            if key is None:
                self.fail(lineno, "K:%s is not a key this compiler knows" % value)
            tune.key = key
        else:
            self.fail(lineno, "unknown header field %s:" % field)

    def fraction(self, lineno, text, what):
        try:
            top, bottom = text.strip().split("/")
            value = Fraction(int(top), int(bottom))
        except (ValueError, ZeroDivisionError):
            self.fail(lineno, "%s needs a fraction such as 1/8" % what)
        if value <= 0 or value > 1:
            self.fail(lineno, "%s %s is not a note length" % (what, text.strip()))
        return value

    def voice(self, tune, lineno, value):
        words = value.split()
        if not words:
            self.fail(lineno, "V: needs a voice name")
        name = words[0]
        for voice in tune.voices:
            if voice.name == name:
                if len(words) > 1:
                    self.fail(lineno, "voice '%s' is described at line %d "
                              "already" % (name, voice.lineno))
                return voice
        voice = Voice(name, lineno)
        for word in words[1:]:
            if "=" not in word:
                self.fail(lineno, "voice setting '%s' needs key=value" % word)
            key, text = word.split("=", 1)
            limits = {"program": (1, 128), "channel": (1, 16),
                      "volume": (0, 127), "pan": (0, 127), "reverb": (0, 127),
                      "velocity": (1, 127), "transpose": (-24, 24)}
            if key in limits:
                try:
                    number = int(text)
                except ValueError:
                    self.fail(lineno, "%s=%s is not a whole number" % (key, text))
                low, high = limits[key]
                if not low <= number <= high:
                    self.fail(lineno, "%s=%d is outside %d..%d"
                              % (key, number, low, high))
                setattr(voice, key, number)
            elif key == "gate":
                try:
                    gate = Fraction(text)
                except (ValueError, ZeroDivisionError):
                    self.fail(lineno, "gate=%s is not a number" % text)
                if not Fraction(1, 10) <= gate <= 1:
                    self.fail(lineno, "gate=%s is outside 0.1..1" % text)
                voice.gate = gate
            else:
                self.fail(lineno, "unknown voice setting '%s'" % key)
        if voice.channel is None:
            self.fail(lineno, "voice '%s' needs channel=1..16" % name)
        if voice.program is None and voice.channel != 10:
            self.fail(lineno, "voice '%s' needs program=1..128" % name)
        for other in tune.voices:
            if other.channel == voice.channel:
                self.fail(lineno, "channel %d is voice '%s''s already"
                          % (voice.channel, other.name))
        tune.voices.append(voice)
        return voice

    def complete(self, tune):
        for field, value in (("M", tune.metre), ("L", tune.unit),
                             ("Q", tune.tempo), ("K", tune.key)):
            if value is None:
                self.fail(1, "the header has no %s: field" % field)
        if not tune.voices:
            self.fail(1, "no voices (V: lines)")

    # -- music -------------------------------------------------------------

    def music(self, tune, voice):
        """Turn the voice's lines into notes, with the repeats played out."""
        tokens = []
        for lineno, line in voice.lines:
            tokens.extend(self.tokens(lineno, line))
        position = Fraction(0)
        velocity = voice.velocity
        tied = {}                   # pitch -> index of the note it extends
        for bar in self.unroll(self.bars(tune, voice, tokens)):
            for item in bar.items:
                if item[0] == "dynamic":
                    velocity = item[1]
                    continue
                _, lineno, pitches, length, tie = item
                missing = [p for p in tied if p not in pitches]
                if missing:
                    self.fail(lineno, "a tie (-) must lead to the same note")
                for pitch in pitches:
                    if pitch in tied:
                        index = tied.pop(pitch)
                        start, old, _, vel = voice.events[index]
                        voice.events[index] = (start, old + length, pitch, vel)
                    else:
                        voice.events.append((position, length, pitch, velocity))
                        index = len(voice.events) - 1
                    if tie:
                        tied[pitch] = index
                position += length
        if tied:
            self.fail(voice.lines[-1][0], "voice '%s' ends with a tie (-)"
                      % voice.name)
        voice.length = position

    def tokens(self, lineno, line):
        """Split a music line into (lineno, kind, text) tokens."""
        out = []
        i = 0
        n = len(line)
        while i < n:
            ch = line[i]
            if ch in " \t\\":
                i += 1
            elif ch == '"':
                end = line.find('"', i + 1)
                if end < 0:
                    self.fail(lineno, "a quoted text without its closing \"")
                i = end + 1
            elif ch == "!":
                end = line.find("!", i + 1)
                if end < 0:
                    self.fail(lineno, "a !dynamic! without its closing !")
                word = line[i + 1:end]
                if word not in DYNAMICS:
                    self.fail(lineno, "!%s! is not a loudness (%s)"
                              % (word, " ".join(DYNAMICS)))
                out.append((lineno, "dynamic", DYNAMICS[word]))
                i = end + 1
            elif ch in "|:[" and self.bar_at(line, i):
                text = self.bar_at(line, i)
                out.append((lineno, "bar", text))
                i += len(text)
            elif ch == "[":
                end = line.find("]", i + 1)
                if end < 0:
                    self.fail(lineno, "a chord [ without its ]")
                inner = line[i + 1:end]
                j, length = self.length(lineno, line, end + 1)
                out.append((lineno, "chord", inner, length))
                i = j
            elif ch == "(":
                j = i + 1
                while j < n and line[j].isdigit():
                    j += 1
                if j == i + 1:
                    self.fail(lineno, "( must be followed by 2, 3 or 4")
                out.append((lineno, "tuplet", int(line[i + 1:j])))
                i = j
            elif ch in "<>":
                out.append((lineno, "broken", ch))
                i += 1
            elif ch == "-":
                out.append((lineno, "tie", "-"))
                i += 1
            elif ch in "^_=" or ch.upper() in "ABCDEFG" or ch in "zx":
                j = i
                while j < n and line[j] in "^_=":
                    j += 1
                if j >= n or not (line[j].upper() in "ABCDEFG"
                                  or line[j] in "zx"):
                    self.fail(lineno, "an accidental without its note at "
                              "column %d" % (i + 1))
                j += 1
                while j < n and line[j] in "',":
                    j += 1
                note = line[i:j]
                j, length = self.length(lineno, line, j)
                out.append((lineno, "note", note, length))
                i = j
            else:
                self.fail(lineno, "'%s' at column %d is not part of the "
                          "notation" % (ch, i + 1))
        return out

    @staticmethod
    def bar_at(line, i):
        for text in (":|2", ":|1", "|]", "||", "[|", "|:", ":|", "::",
                     "|1", "|2", "[1", "[2", "|"):
            if line.startswith(text, i):
                return text
        return None

    def length(self, lineno, line, i):
        j = i
        while j < len(line) and (line[j].isdigit() or line[j] == "/"):
            j += 1
        text = line[i:j]
        if not text:
            return j, Fraction(1)
        if "/" not in text:
            value = Fraction(int(text))
        else:
            top, _, rest = text.partition("/")
            if rest == "" or set(rest) == {"/"}:
                value = Fraction(int(top) if top else 1, 2 ** (len(rest) + 1))
            elif rest.isdigit():
                value = Fraction(int(top) if top else 1, int(rest))
            else:
                value = Fraction(0)
        if value <= 0:
            self.fail(lineno, "'%s' is not a note length" % text)
        return j, value

    def pitch(self, tune, voice, lineno, note, accidentals):
        i = 0
        while note[i] in "^_=":
            i += 1
        marks, letter, octave_marks = note[:i], note[i], note[i + 1:]
        base = letter.upper()
        octave = 5 if letter.islower() else 4
        octave += octave_marks.count("'") - octave_marks.count(",")
        place = (base, octave)
        if marks:
            if marks not in ("^", "^^", "_", "__", "="):
                self.fail(lineno, "'%s' is not an accidental" % marks)
            shift = {"^": 1, "^^": 2, "_": -1, "__": -2, "=": 0}[marks]
            accidentals[place] = shift
        elif place in accidentals:
            shift = accidentals[place]
        else:
            sharps = tune.key[0]
            if sharps > 0 and base in SHARP_ORDER[:sharps]:
                shift = 1
            elif sharps < 0 and base in FLAT_ORDER[:-sharps]:
                shift = -1
            else:
                shift = 0
        midi = 12 * (octave + 1) + LETTER_SEMITONES[base] + shift
        midi += voice.transpose
        if not 0 <= midi <= 127:
            self.fail(lineno, "the note %s is outside the MIDI range" % note)
        return midi

    def bars(self, tune, voice, tokens):
        """Group the tokens into bars and check that every bar is full."""
        measure = Fraction(tune.metre[0], tune.metre[1])
        bars = []
        bar = Bar(tokens[0][0] if tokens else voice.lineno)
        accidentals = {}            # written accidentals hold to the bar's end
        tuplet = None               # [notes left, factor]
        broken = None               # length factor for the next note

        def close_bar(lineno):
            nonlocal bar, accidentals
            total = sum((it[3] for it in bar.items if it[0] == "note"),
                        Fraction(0))
            if total != measure:
                self.fail(bar.lineno, "voice '%s': a bar of %s; M:%d/%d wants "
                          "%s" % (voice.name, self.show(total), tune.metre[0],
                                  tune.metre[1], self.show(measure)))
            bars.append(bar)
            bar = Bar(lineno)
            accidentals = {}

        for token in tokens:
            lineno, kind = token[0], token[1]
            if kind == "bar":
                text = token[2]
                has_music = any(it[0] == "note" for it in bar.items)
                if has_music:
                    if text.startswith(":"):
                        bar.close = lineno
                    close_bar(lineno)
                elif text.startswith(":"):
                    if not bars:
                        self.fail(lineno, "a repeat sign before any music")
                    bars[-1].close = lineno
                if text in ("|:", "::"):
                    bar.open = lineno
                if text[-1] in "12":
                    bar.ending = int(text[-1])
                if not has_music:
                    bar.lineno = lineno
                continue
            if not bar.items:
                bar.lineno = lineno
            if kind == "dynamic":
                bar.items.append(("dynamic", token[2]))
                continue
            if kind == "tuplet":
                if token[2] not in (2, 3, 4):
                    self.fail(lineno, "(%d: only (2, (3 and (4 are known"
                              % token[2])
                tuplet = [token[2], {2: Fraction(3, 2), 3: Fraction(2, 3),
                                     4: Fraction(3, 4)}[token[2]]]
                continue
            if kind in ("broken", "tie"):
                notes = [i for i, it in enumerate(bar.items) if it[0] == "note"]
                if not notes or (kind == "tie" and not bar.items[notes[-1]][2]):
                    self.fail(lineno, "'%s' needs a note before it in the bar"
                              % token[2])
                _, ln, pitches, length, tie = bar.items[notes[-1]]
                if kind == "tie":
                    bar.items[notes[-1]] = ("note", ln, pitches, length, True)
                else:
                    first, broken = ((Fraction(3, 2), Fraction(1, 2))
                                     if token[2] == ">" else
                                     (Fraction(1, 2), Fraction(3, 2)))
                    bar.items[notes[-1]] = ("note", ln, pitches,
                                            length * first, tie)
                continue
            # a note, a rest or a chord
            if kind == "note" and token[2][0] in "zx":
                pitches = []
            elif kind == "note":
                pitches = [self.pitch(tune, voice, lineno, token[2],
                                      accidentals)]
            else:
                pitches = []
                for sub in self.tokens(lineno, token[2]):
                    if sub[1] != "note" or sub[3] != 1 or sub[2][0] in "zx":
                        self.fail(lineno, "a chord holds plain notes only; "
                                  "put its length after the ]")
                    pitch = self.pitch(tune, voice, lineno, sub[2], accidentals)
                    if pitch in pitches:
                        self.fail(lineno, "the same note twice in a chord")
                    pitches.append(pitch)
                if not pitches:
                    self.fail(lineno, "an empty chord []")
            length = token[3] * tune.unit
            if tuplet:
                length *= tuplet[1]
                tuplet[0] -= 1
                if tuplet[0] == 0:
                    tuplet = None
            if broken:
                length *= broken
                broken = None
            if (length * 4 * TICKS_PER_QUARTER).denominator != 1:
                self.fail(lineno, "a note of %s of a whole note is not a "
                          "whole number of MIDI ticks" % self.show(length))
            bar.items.append(("note", lineno, pitches, length, False))
        if any(it[0] == "note" for it in bar.items):
            close_bar(bar.lineno)
        if tuplet or broken:
            self.fail(voice.lines[-1][0], "voice '%s' ends inside a tuplet or "
                      "a dotted pair" % voice.name)
        if not bars:
            self.fail(voice.lineno, "voice '%s' has no music" % voice.name)
        return bars

    def unroll(self, bars):
        """Play the repeats: |: A :| is A A, |: A [1 B :| [2 C | is A B A C;
        a :| without its |: goes back to the start."""
        played = []
        start = 0
        first_ending = None         # a [1 still waiting for its :|
        for index, bar in enumerate(bars):
            if bar.open:
                start = index
            if bar.ending == 1:
                first_ending = bar.lineno
            if bar.ending == 2 and (index == 0 or not bars[index - 1].close):
                self.fail(bar.lineno, "a second ending [2 that does not follow "
                          "a :|")
            played.append(bar)
            if bar.close:
                endings = [i for i in range(start, index + 1)
                           if bars[i].ending == 1]
                again = bars[start:endings[0]] if endings else \
                    bars[start:index + 1]
                played.extend(again)
                if endings and (index + 1 >= len(bars)
                                or bars[index + 1].ending != 2):
                    self.fail(bar.close, "a first ending [1 needs a second "
                              "ending [2 after its :|")
                start = index + 1
                first_ending = None
        if first_ending is not None:
            self.fail(first_ending, "a first ending [1 without its :|")
        return played

    @staticmethod
    def show(length):
        return "%d/%d" % (length.numerator, length.denominator)

    def check_lengths(self, tune):
        first = tune.voices[0]
        for voice in tune.voices[1:]:
            if voice.length != first.length:
                self.fail(voice.lineno, "voice '%s' lasts %s whole notes, "
                          "voice '%s' %s: all voices must be equally long"
                          % (voice.name, self.show(voice.length), first.name,
                             self.show(first.length)))


# -- Standard MIDI File ----------------------------------------------------

def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events, end_tick):
    """events: (tick, order, bytes); order sorts events of one tick."""
    data = bytearray()
    now = 0
    for tick, _, body in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - now) + body
        now = tick
    data += varlen(end_tick - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta_text(kind, text):
    raw = text.encode("ascii", "replace")
    return bytes([0xFF, kind]) + varlen(len(raw)) + raw


def ticks(length):
    value = length * 4 * TICKS_PER_QUARTER
    return int(value)


def microseconds_per_quarter(tune):
    beat, rate = tune.tempo
    quarters_per_minute = rate * beat * 4
    return int(round(60000000 / quarters_per_minute))


def seconds(tune):
    first = tune.voices[0]
    quarters = first.length * 4
    return float(quarters) * microseconds_per_quarter(tune) / 1e6


def smf(tune):
    end = ticks(tune.voices[0].length)
    tempo = microseconds_per_quarter(tune)
    numerator, denominator = tune.metre
    sharps, minor = tune.key
    conductor = [
        (0, 0, meta_text(0x03, tune.title or "tune")),
        (0, 1, bytes([0xFF, 0x58, 4, numerator, int(math.log2(denominator)),
                      24, 8])),
        (0, 2, bytes([0xFF, 0x59, 2, sharps & 0xFF, 1 if minor else 0])),
        (0, 3, bytes([0xFF, 0x51, 3]) + tempo.to_bytes(3, "big")),
    ]
    chunks = [track_chunk(conductor, end)]
    for voice in tune.voices:
        ch = voice.channel - 1
        events = [(0, 0, meta_text(0x03, voice.name))]
        if voice.program is not None:
            events.append((0, 1, bytes([0xC0 | ch, voice.program - 1])))
        events += [(0, 2, bytes([0xB0 | ch, 7, voice.volume])),
                   (0, 3, bytes([0xB0 | ch, 10, voice.pan])),
                   (0, 4, bytes([0xB0 | ch, 91, voice.reverb]))]
        for start, length, pitch, velocity in voice.events:
            on = ticks(start)
            off = on + max(1, int(ticks(length) * voice.gate))
            # at one tick: note-offs first, then the new notes
            events.append((on, 20, bytes([0x90 | ch, pitch, velocity])))
            events.append((min(off, end), 10, bytes([0x80 | ch, pitch, 0])))
        chunks.append(track_chunk(events, end))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_QUARTER)
    return header + b"".join(chunks)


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
    return Parser(path).read(text)


def main(argv):
    parser = argparse.ArgumentParser(description="Compile an ABC tune to MIDI.")
    parser.add_argument("sources", nargs="+", metavar="TUNE")
    parser.add_argument("-o", "--output", help="MIDI file to write")
    parser.add_argument("--check", action="store_true",
                        help="read the tunes, write nothing")
    parser.add_argument("--seconds", nargs=2, type=float, metavar=("MIN", "MAX"),
                        help="refuse a tune shorter or longer than this")
    args = parser.parse_args(argv)
    if not args.check and (not args.output or len(args.sources) != 1):
        parser.error("give one TUNE and -o OUTPUT, or --check TUNE...")
    status = 0
    for source in args.sources:
        try:
            tune = load(source)
            if args.seconds:
                low, high = args.seconds
                length = seconds(tune)
                if not low <= length <= high:
                    raise Fault("%s: the tune lasts %.1f s, not %g..%g s"
                                % (source, length, low, high))
            data = smf(tune)
        except Fault as fault:
            print(fault, file=sys.stderr)
            status = 1
            continue
        if not args.check:
            try:
                with open(args.output, "wb") as handle:
                    handle.write(data)
            except OSError as err:
                print("%s: cannot write: %s" % (args.output, err.strerror),
                      file=sys.stderr)
                if os.path.exists(args.output):
                    os.remove(args.output)
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
