#!/usr/bin/env python3
"""A zip that is the same to the byte wherever and whenever it is made.

    same_zip.py OUT.zip FOLDER

Packs FOLDER (as the zip's one top folder, under its own name) with its
entries in sorted order, every time set to SOURCE_DATE_EPOCH (or, without
it, the newest file's), modes 0644 and 0755 for executables, and no
owner, extra fields or comments: nothing of the machine, the folder it was
made in or the hour it was made at goes into it.
"""
import os
import sys
import time
import zipfile


def entries(folder):
    base = os.path.dirname(os.path.abspath(folder))
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in dirs + files:
            path = os.path.join(root, name)
            found.append((os.path.relpath(os.path.abspath(path), base).replace(os.sep, "/"), path))
    return sorted(found)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: same_zip.py OUT.zip FOLDER")
    out, folder = sys.argv[1:]
    if not os.path.isdir(folder):
        sys.exit(f"same_zip.py: {folder}: not a folder")
    listed = entries(folder)
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    when = int(epoch) if epoch else max((int(os.lstat(p).st_mtime) for _, p in listed), default=315532800)
    # A zip's times are local, from 1980 on: written as UTC.
    stamp = time.gmtime(max(when, 315532800))[:6]
    partial = out + ".part"
    with zipfile.ZipFile(partial, "w") as zip_file:
        top = os.path.basename(os.path.abspath(folder))
        for name, path in [(top, folder)] + listed:
            if os.path.islink(path):
                sys.exit(f"same_zip.py: {path}: a link cannot go into the zip")
            is_dir = os.path.isdir(path)
            info = zipfile.ZipInfo(name + "/" if is_dir else name, stamp)
            info.create_system = 3  # Unix, so the modes below are read
            if is_dir:
                info.external_attr = (0o40755 << 16) | 0x10
                zip_file.writestr(info, b"")
                continue
            executable = os.stat(path).st_mode & 0o111
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as data:
                zip_file.writestr(info, data.read(), compresslevel=9)
    os.replace(partial, out)


if __name__ == "__main__":
    main()
