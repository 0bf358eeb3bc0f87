#!/usr/bin/env python3
"""Lays out the page folder for a static host: the files that change from
one build to the next under names of their own (name.HASH.ext), so that a
browser or the page's service worker may keep them for ever, and the few
that keep their names (index.html, the service worker, the manifest) naming
them.

    page_folder.py PARTS WEB DATA ICONS PAGE

PARTS holds what the link made (miltea.js, miltea.wasm, miltea.data), WEB the
page's own sources (web/: index.html, page_words.js, page.js, the manifest
and the service worker), DATA the game's data (the tunes' renderings, which
the page fetches after its first frame), ICONS the drawn icons (192 and 512
pixels); PAGE is the folder made. Files of an earlier build that no longer
belong are removed; the licences, the credits and COPYING are left to the
build.
"""
import hashlib
import json
import os
import pathlib
import re
import shutil
import sys

# name in the page -> where it comes from (a folder key and a name there).
VERSIONED = {
    "miltea.js": ("parts", "miltea.js"),
    "miltea.wasm": ("parts", "miltea.wasm"),
    "miltea.data": ("parts", "miltea.data"),
    "page_words.js": ("web", "page_words.js"),
    "page.js": ("web", "page.js"),
    "music_a.ogg": ("data", "music_a.ogg"),
    "music_b.ogg": ("data", "music_b.ogg"),
    "music_c.ogg": ("data", "music_c.ogg"),
    "music_d.ogg": ("data", "music_d.ogg"),
    "icon-192.png": ("icons", "hicolor/192x192/apps/miltea.png"),
    "icon-512.png": ("icons", "hicolor/512x512/apps/miltea.png"),
}
# What a visit needs before the game starts; the rest comes after.
FIRST = ["page_words.js", "page.js", "miltea.js", "miltea.wasm", "miltea.data"]
HASHED_NAME = re.compile(r"^(miltea|page|page_words|music_[a-d]|icon-\d+)\.[0-9a-f]{12}\.(js|wasm|data|ogg|png)$")


def versioned_name(name: str, data: bytes) -> str:
    stem, ext = name.rsplit(".", 1)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}.{ext}"


def write_if_changed(path: pathlib.Path, data: bytes) -> None:
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main() -> int:
    if len(sys.argv) != 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folders = dict(zip(["parts", "web", "data", "icons"], map(pathlib.Path, sys.argv[1:5])))
    page = pathlib.Path(sys.argv[5])
    page.mkdir(parents=True, exist_ok=True)
    names, sizes = {}, {}
    for name, (where, source) in VERSIONED.items():
        data = (folders[where] / source).read_bytes()
        names[name] = versioned_name(name, data)
        sizes[name] = len(data)
        target = page / names[name]
        if not target.exists():
            shutil.copyfile(folders[where] / source, target)
    for old in page.iterdir():
        if HASHED_NAME.match(old.name) and old.name not in names.values():
            old.unlink()
        elif old.name in ("miltea.js", "miltea.wasm", "miltea.data", "page_words.js", "page.js"):
            old.unlink()  # the unversioned names of earlier builds

    version = hashlib.sha256("".join(sorted(names.values())).encode()).hexdigest()[:12]
    files = {"version": version, "names": names, "sizes": sizes, "first": FIRST}
    index = (folders["web"] / "index.html").read_text(encoding="utf-8")
    # The page's words come before page.js, which speaks them.
    scripts = '<script src="page_words.js"></script>\n<script src="page.js"></script>'
    script = ('<script>window.milteaFiles = ' + json.dumps(files, sort_keys=True) + ';</script>\n'
              f'<script src="{names["page_words.js"]}"></script>\n<script src="{names["page.js"]}"></script>')
    if scripts not in index:
        print("page_folder.py: web/index.html loads not page_words.js then page.js", file=sys.stderr)
        return 1
    write_if_changed(page / "index.html", index.replace(scripts, script).encode())

    manifest = json.loads((folders["web"] / "manifest.webmanifest").read_text(encoding="utf-8"))
    manifest["icons"] = [{"src": names[f"icon-{size}.png"], "sizes": f"{size}x{size}", "type": "image/png"}
                         for size in (192, 512)]
    write_if_changed(page / "manifest.webmanifest",
                     (json.dumps(manifest, ensure_ascii=False, indent=2) + "\n").encode())

    # Everything a visit without the server needs, the page's own files first.
    kept = ["./", "index.html", "manifest.webmanifest", "credits.html"] + sorted(names.values())
    worker = (folders["web"] / "service_worker.js").read_text(encoding="utf-8")
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("['@FILES@']", json.dumps(kept))
    write_if_changed(page / "service_worker.js", worker.encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
