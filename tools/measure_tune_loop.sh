#!/bin/sh
# The field tune of a new game coming round in the game's own mixed sound:
# the game under a virtual X display (Xvfb, on a display number found free)
# plays bench/tune_loop.keys (a new game, then nothing pressed) for SECONDS
# while SDL's disk driver records what it mixes; tools/measure_tune_loop.py
# then finds the silence at the loop point.
#   tools/measure_tune_loop.sh [BUILD] [SECONDS]
#   GAME=other/miltea DATA=other/data tools/measure_tune_loop.sh   another build
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-90}
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}
display=
for n in $(seq 141 190); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
scratch=$(mktemp -d)
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
HOME=$scratch DISPLAY=:$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/mixed.raw \
  "$game" --data-dir "$data" --play "$here/bench/tune_loop.keys" >/dev/null 2>"$scratch/err" &
pid=$!
sleep "$seconds"
kill $pid
wait $pid 2>/dev/null || true
pid=
length=$(grep '^length' "$data/music_b.ogg.source" 2>/dev/null | awk '{print $2}')
[ -n "$length" ] || length=${TUNE_MS:?set TUNE_MS to the length of the tune in ms}
python3 "$here/tools/measure_tune_loop.py" "$scratch/mixed.raw" "$length"
