"""What the game reads of a sound effect or a tune, asked of the game's own
reader through miltea-media-length (tools/audio/media_length), so that the
build's tools never time a tune otherwise than the game does."""

import json
import os
import subprocess


class Refused(Exception):
    """The game would not play the file; the message says why."""


def read(path, command=None, events=False):
    """The file's facts as a dict (see media_length_command.cpp): its kind,
    its length in milliseconds as the game counts it and, for a tune, its
    format, division and tracks, and with events=True every track's events
    as [tick, status, [bytes]]. command: the path of miltea-media-length, by
    default $MILTEA_MEDIA_LENGTH."""
    command = command or os.environ.get("MILTEA_MEDIA_LENGTH")
    if not command:
        raise Refused("no miltea-media-length to read it with (--media-length, or $MILTEA_MEDIA_LENGTH)")
    args = [command] + (["--events"] if events else []) + ["--", path]
    try:
        done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except OSError as e:
        raise Refused("%s cannot be run: %s" % (command, e)) from e
    out = done.stdout.decode("utf-8", "surrogateescape").splitlines()
    if done.returncode not in (0, 1) or len(out) != 1:
        raise Refused("%s failed: %s" % (command, done.stderr.decode("utf-8", "replace").strip()))
    facts = json.loads(out[0])
    if "error" in facts:
        raise Refused(facts["error"])
    return facts
