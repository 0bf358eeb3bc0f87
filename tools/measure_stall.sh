#!/bin/sh
# How the game's ticks keep to the clock across a stall: the game runs for
# SECONDS under a virtual X display (Xvfb, by tools/with_xvfb.sh)
# recording its keys; 5 s in (the splash over), it is stopped (SIGSTOP) for STALL
# seconds, as a machine too busy to schedule it would, then let go on. The
# recording's last line says how many ticks ran; the same without the stall
# for comparison. A tick is 100 ms and the first comes 3 s after the start.
#   tools/measure_stall.sh [BUILD] [SECONDS] [STALL]
set -eu
[ -n "${MILTEA_XVFB:-}" ] || exec "$(dirname "$0")/with_xvfb.sh" 1280x1024 "$0" "$@"
build=$(cd "${1:-build}" && pwd)
seconds=${2:-12}
stall=${3:-2}
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}
. "$(dirname "$0")/measure/game_scratch.sh"
for with in no yes; do
  SDL_AUDIODRIVER=dummy \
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
