#!/bin/sh
# The work the game does before its first window shows, counted in
# instructions (which a busy machine does not change, unlike milliseconds):
# callgrind runs the game under a virtual X display (Xvfb) and writes what
# each thread had run when the window was about to be shown
# (SdlPlatform::ShowWindow), then the game is ended.
#   tools/measure_start.sh [BUILD]
#   GAME=other/miltea DATA=other/data tools/measure_start.sh   another build
# Prints the main thread's instructions and those of the functions that
# cost the most, with their callees.
set -eu
[ -n "${MILTEA_XVFB:-}" ] || exec "$(dirname "$0")/with_xvfb.sh" 1920x1080 "$0" "$@"
build=$(cd "${1:-build}" && pwd)
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}

. "$(dirname "$0")/measure/game_scratch.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$scratch/cg.%p" \
  --dump-before='miltea::SdlPlatform::ShowWindow*' "$game" --data-dir "$data" --scale 2 >/dev/null 2>&1 &
pid=$!
# The dump is written when the window is about to show; then the game goes.
for _ in $(seq 600); do
  ls "$scratch"/cg.*.1-01 >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
dump=$(ls "$scratch"/cg.*.1-01 2>/dev/null | head -1)
[ -n "$dump" ] || { echo "measure_start: the game showed no window" >&2; exit 1; }
callgrind_annotate --inclusive=yes "$dump" 2>/dev/null |
  awk '/PROGRAM TOTALS/ {print "main thread to the first window:", $1, "instructions"; next}
       /^ *[0-9,]+ +\([ 0-9.]+%\) / && n < 25 {print; n++}' | cut -c1-150
