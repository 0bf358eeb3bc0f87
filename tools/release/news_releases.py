#!/usr/bin/env python3
"""The metainfo's <releases> from NEWS.md, which is their one source.

    news_releases.py NEWS.md VERSION

NEWS.md has a heading "## VERSION (YYYY-MM-DD)" per release, newest first,
each followed by a list of what a player notices ("- ..." lines, continued on
indented lines). The newest must be VERSION, the project's version: a build
whose history does not name the release it makes is refused.
"""
import html
import re
import sys

HEADING = re.compile(r"^## (\d+\.\d+\.\d+) \((\d{4}-\d{2}-\d{2})\)\s*$")


def read_releases(text):
    releases = []
    for number, line in enumerate(text.splitlines(), 1):
        match = HEADING.match(line)
        if match:
            releases.append({"version": match[1], "date": match[2], "notes": []})
        elif line.startswith("## "):
            raise ValueError(f"line {number}: a release's heading is \"## X.Y.Z (YYYY-MM-DD)\", not {line!r}")
        elif releases and line.startswith("- "):
            releases[-1]["notes"].append(line[2:].strip())
        elif releases and releases[-1]["notes"] and line.startswith("  ") and line.strip():
            releases[-1]["notes"][-1] += " " + line.strip()
    return releases


def plain(note):
    # Markdown's code spans and emphasis mean nothing to a software centre.
    return html.escape(re.sub(r"[`*]", "", note), quote=False)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: news_releases.py NEWS.md VERSION")
    path, version = sys.argv[1:]
    try:
        with open(path, encoding="utf-8") as news:
            releases = read_releases(news.read())
    except (OSError, UnicodeDecodeError, ValueError) as e:
        sys.exit(f"{path}: {e}")
    if not releases:
        sys.exit(f"{path}: no release (a heading \"## X.Y.Z (YYYY-MM-DD)\")")
    if releases[0]["version"] != version:
        sys.exit(f"{path}: the newest release is {releases[0]['version']}, but the project's version "
                 f"(project(VERSION) in CMakeLists.txt) is {version}")
    for release in releases:
        if not release["notes"]:
            sys.exit(f"{path}: release {release['version']} says nothing a player notices")
    out = ["<releases>"]
    for release in releases:
        out.append(f'    <release version="{release["version"]}" date="{release["date"]}">')
        out.append("      <description>")
        out.append("        <ul>")
        out.extend(f"          <li>{plain(note)}</li>" for note in release["notes"])
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
