#!/bin/sh
# The field tune of a new game coming round in the game's own mixed sound:
# the game under a virtual X display (Xvfb, by tools/with_xvfb.sh)
# plays bench/tune_loop.keys (a new game, then nothing pressed) for SECONDS
# while SDL's disk driver records what it mixes; tools/measure_tune_loop.py
# then finds the silence at the loop point.
#   tools/measure_tune_loop.sh [BUILD] [SECONDS]
#   GAME=other/miltea DATA=other/data tools/measure_tune_loop.sh   another build
set -eu
[ -n "${MILTEA_XVFB:-}" ] || exec "$(dirname "$0")/with_xvfb.sh" 1280x1024 "$0" "$@"
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-90}
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}
. "$(dirname "$0")/measure/game_scratch.sh"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/mixed.raw \
  "$game" --data-dir "$data" --play "$here/bench/tune_loop.keys" >/dev/null 2>"$scratch/err" &
pid=$!
sleep "$seconds"
kill $pid
wait $pid 2>/dev/null || true
pid=
length=$(grep '^length' "$data/music_b.ogg.source" 2>/dev/null | awk '{print $2}')
[ -n "$length" ] || length=${TUNE_MS:?set TUNE_MS to the length of the tune in ms}
python3 "$here/tools/measure_tune_loop.py" "$scratch/mixed.raw" "$length"
