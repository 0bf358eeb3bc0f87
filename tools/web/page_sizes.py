#!/usr/bin/env python3
"""What the page costs a visitor to download, gzipped as a server sends it.

Each file of the page folder, whole; then miltea.data by its parts (the game's
data, the fonts, the tunes), each part compressed on its own, from the list of
files that miltea.js keeps with their places in miltea.data.

    tools/web/page_sizes.py build-web/page
"""
import gzip
import pathlib
import re
import sys

PAGE_FILES = ["index.html", "page.js", "miltea.js", "miltea.wasm", "miltea.data"]


def gzipped(data: bytes) -> int:
    return len(gzip.compress(data, compresslevel=9, mtime=0))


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
    total = 0
    print(f"{'file':<14}{'bytes':>12}{'gzipped':>12}")
    for name in PAGE_FILES:
        data = (page / name).read_bytes()
        size = gzipped(data)
        total += size
        print(f"{name:<14}{len(data):>12,}{size:>12,}")
    print(f"{'in all':<14}{'':>12}{total:>12,}  ({total / 1e6:.2f} MB)")

    # file_packager's list: {"filename":"/data/x","start":N,"end":M,...}
    script = (page / "miltea.js").read_text(encoding="utf-8", errors="replace")
    places = re.findall(r'"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)', script)
    if not places:
        print("miltea.js names no files of miltea.data", file=sys.stderr)
        return 1
    data = (page / "miltea.data").read_bytes()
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
