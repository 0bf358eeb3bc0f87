#!/usr/bin/env bash
# The release made twice from the last commit, in two clones at different
# depths of different folders, one after the other (so at different times):
# every file of dist/ must be the same to the byte. A difference is named,
# and explained by diffoscope where it is installed.
#
#   tools/release/check_reproducible.sh [WORK_FOLDER]
#
# The libraries the Windows and browser builds make from Debian's sources
# (build-windows/deps, build-web/deps) are copied into both clones when this
# folder has them, to spare each clone their first build; everything of the
# game's own is built afresh in each.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=${1:-$(mktemp -d /tmp/miltea-reproducible.XXXXXX)}
mkdir -p "$work"
first=$work/one/miltea
second=$work/two/deeper/miltea-again
rm -rf "$work/one" "$work/two"
for clone in "$first" "$second"; do
  git clone -q --no-hardlinks "$PWD" "$clone"
  for deps in build-windows/deps build-web/deps; do
    if [ -d "$deps" ]; then mkdir -p "$clone/$(dirname $deps)" && cp -a "$deps" "$clone/$deps"; fi
  done
done
start=$(date +%s)
(cd "$first" && ./run release) >"$work/one.log" 2>&1 || { tail -30 "$work/one.log"; exit 1; }
# A second's difference in the clock would show in any time taken from it.
sleep 2
(cd "$second" && ./run release) >"$work/two.log" 2>&1 || { tail -30 "$work/two.log"; exit 1; }
echo "two releases, $(($(date +%s) - start)) s apart at their ends, in $first and $second"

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
