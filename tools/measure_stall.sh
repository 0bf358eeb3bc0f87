#!/bin/sh
# How the game's ticks keep to the clock across a stall: the game runs for
# SECONDS under a virtual X display (Xvfb, on a display number found free)
# recording its keys; 5 s in (the splash over), it is stopped (SIGSTOP) for STALL
# seconds, as a machine too busy to schedule it would, then let go on. The
# recording's last line says how many ticks ran; the same without the stall
# for comparison. A tick is 100 ms and the first comes 3 s after the start.
#   tools/measure_stall.sh [BUILD] [SECONDS] [STALL]
set -eu
build=$(cd "${1:-build}" && pwd)
seconds=${2:-12}
stall=${3:-2}
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}
display=
for n in $(seq 191 240); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
scratch=$(mktemp -d)
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -z "$pid" ] || kill -CONT "$pid" 2>/dev/null || true
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
for with in no yes; do
  HOME=$scratch DISPLAY=:$display SDL_AUDIODRIVER=dummy \
    "$game" --data-dir "$data" --record "$scratch/keys-$with" >/dev/null 2>"$scratch/err" &
  pid=$!
  if [ $with = yes ]; then
    sleep 5; kill -STOP $pid; sleep "$stall"; kill -CONT $pid
    sleep $((seconds - 5 - stall))
  else
    sleep "$seconds"
  fi
  kill $pid
  wait $pid 2>/dev/null || true
  pid=
  ticks=$(sed -n 's/^# ended after tick \([0-9]*\).*/\1/p' "$scratch/keys-$with")
  echo "stall $with: $ticks ticks in $seconds s"
done
