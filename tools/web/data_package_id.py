#!/usr/bin/env python3
"""Names the page's data package by what it holds, not by chance.

    data_package_id.py PAGE/miltea.js PAGE/miltea.data

emcc's file packager writes a random package_uuid into miltea.js at every
link, so no two builds of the same page were the same to the byte. The id
only tells one miltea.data from another, so the SHA-256 of miltea.data, in
the form of a UUID, serves as well and is the same wherever it is built.
"""
import hashlib
import re
import sys
import uuid

UUID = r"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: data_package_id.py PAGE/miltea.js PAGE/miltea.data")
    script, data = sys.argv[1:]
    with open(data, "rb") as f:
        digest = hashlib.sha256(f.read()).digest()
    package_id = str(uuid.UUID(bytes=digest[:16], version=4))
    with open(script, encoding="utf-8") as f:
        text = f.read()
    text, found = re.subn(r'"package_uuid":\s*"' + UUID + '"', f'"package_uuid":"{package_id}"', text)
    if found != 1:
        sys.exit(f"data_package_id.py: {script}: {found} package ids, not one")
    with open(script, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
