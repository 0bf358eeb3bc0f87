#!/usr/bin/env bash
# The release made again from the last commit in a clone of another folder,
# after the one this checkout made (so at another time): every file of the
# two dist/ folders must be the same to the byte. A difference is named, and
# explained by diffoscope where it is installed.
#
#   tools/release/check_reproducible.sh [WORK_FOLDER]   (after ./run release)
#
# The libraries the Windows and browser builds make from Debian's sources
# (build-windows/deps, build-web/deps) are copied into the clone when this
# folder has them, to spare it their first build; everything of the game's
# own is built afresh there.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=${1:-$(mktemp -d /tmp/miltea-reproducible.XXXXXX)}
mkdir -p "$work"
first=$PWD
second=$work/elsewhere/deeper/miltea-again
[ -d "$first/dist" ] || { echo "FAIL no dist/ here to compare with: run ./run release first"; exit 1; }
rm -rf "$work/elsewhere"
git clone -q --no-hardlinks "$PWD" "$second"
for deps in build-windows/deps build-web/deps; do
  if [ -d "$deps" ]; then mkdir -p "$second/$(dirname $deps)" && cp -a "$deps" "$second/$deps"; fi
done
start=$(date +%s)
(cd "$second" && ./run release) >"$work/again.log" 2>&1 || { tail -30 "$work/again.log"; exit 1; }
echo "the release made again in $second, $(($(date +%s) - start)) s after this one"

status=0
names=$(cd "$first/dist" && ls)
[ "$names" = "$(cd "$second/dist" && ls)" ] || { echo "FAIL the two dist/ folders hold different files"; status=1; }
for name in $names; do
  if cmp -s "$first/dist/$name" "$second/dist/$name"; then
    echo "same $name ($(stat -c %s "$first/dist/$name") bytes)"
  else
    echo "FAIL $name differs"
    status=1
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first/dist/$name" "$second/dist/$name" | head -60 || true
    fi
  fi
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
