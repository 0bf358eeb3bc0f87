#!/usr/bin/env python3
"""What the page costs a visitor to download, gzipped as a server sends it
(and brotli-compressed, where this Python has brotli).

Each file a visit fetches (the page folder's files, under their versioned
names, less the licences and credits, which only a reader of them fetches);
then miltea.data by its parts (the game's data, the fonts, any tunes), each
part compressed on its own, from the list of files that miltea.js keeps with
their places in miltea.data.

    tools/web/page_sizes.py build-web/page
"""
import gzip
import pathlib
import re
import sys

try:
    import brotli
except ImportError:
    brotli = None

NOT_FETCHED = {"COPYING", "credits.html"}
# Compressed already: a server sends them as they are.
AS_THEY_ARE = (".ogg", ".png")


def gzipped(data: bytes) -> int:
    return len(gzip.compress(data, compresslevel=9, mtime=0))


def sent(name: str, data: bytes, coding) -> int:
    return len(data) if name.endswith(AS_THEY_ARE) else coding(data)


def brotlied(data: bytes) -> int:
    return len(brotli.compress(data))


def canonical(name: str) -> str:
    """music_a.0123456789ab.ogg -> music_a.ogg"""
    return re.sub(r"\.[0-9a-f]{12}(\.\w+)$", r"\1", name)


def part_of(name: str) -> str:
    if name.startswith("/data/fonts/"):
        return "fonts"
    if re.fullmatch(r"/data/music_\w+\.ogg(\.source)?", name):
        return "tunes"
    return "data"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    page = pathlib.Path(sys.argv[1])
    files = sorted((p for p in page.iterdir() if p.is_file() and p.name not in NOT_FETCHED),
                   key=lambda p: canonical(p.name))
    total = total_br = 0
    print(f"{'file':<22}{'bytes':>12}{'gzipped':>12}" + (f"{'brotli':>12}" if brotli else ""))
    for path in files:
        data = path.read_bytes()
        size = sent(path.name, data, gzipped)
        total += size
        line = f"{canonical(path.name):<22}{len(data):>12,}{size:>12,}"
        if brotli:
            size_br = sent(path.name, data, brotlied)
            total_br += size_br
            line += f"{size_br:>12,}"
        print(line)
    print(f"{'in all':<22}{'':>12}{total:>12,}" + (f"{total_br:>12,}" if brotli else "") +
          f"  ({total / 1e6:.2f} MB gzipped" + (f", {total_br / 1e6:.2f} MB brotli)" if brotli else ")"))

    named = {canonical(p.name): p for p in files}
    # file_packager's list: {"filename":"/data/x","start":N,"end":M,...}
    script = named["miltea.js"].read_text(encoding="utf-8", errors="replace")
    places = re.findall(r'"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)', script)
    if not places:
        print("miltea.js names no files of miltea.data", file=sys.stderr)
        return 1
    data = named["miltea.data"].read_bytes()
    parts: dict[str, list[bytes]] = {}
    for name, start, end in places:
        parts.setdefault(part_of(name), []).append(data[int(start):int(end)])
    print("miltea.data by part, each compressed on its own:")
    for part in ("data", "fonts", "tunes"):
        pieces = b"".join(parts.get(part, []))
        print(f"  {part:<12}{len(pieces):>12,}{gzipped(pieces):>12,}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
