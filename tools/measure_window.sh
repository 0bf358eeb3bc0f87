#!/bin/sh
# What the game in its window costs the machine, beside the least a program
# showing the same picture through SDL costs (build/sdl-floor), all under one
# virtual X display (Xvfb, by tools/with_xvfb.sh):
#   floor-clear    sdl-floor clearing and presenting an empty 1024x768 window
#   floor-texture  sdl-floor uploading a 512x384 picture and showing it at 2x
#   title          the game from 20 s after its start (the title menu, still)
#   play           the game playing bench/sim_play.keys (a new game, walking,
#                  jumping, swinging through the first rooms), from 5 s on
# each RUNS times, the CPU time read from /proc over SECONDS; the game at
# scale 2 with sound mixed into /dev/null in real time (SDL's disk driver).
# Then the resident memory at the end of play, and the time to the first
# window (build/first-window), five times.
#   tools/measure_window.sh [BUILD] [SECONDS] [RUNS]
#   GAME=other/miltea DATA=other/data tools/measure_window.sh   another build of the game
#   SCALING=1 tools/measure_window.sh   only the ways of scaling, in sdl-floor
#   ONLY="title play" tools/measure_window.sh   only those of the four, no first window
# CPU figures are per cent of one core; the audio thread is SDL's "SDLAudioP".
set -eu
[ -n "${MILTEA_XVFB:-}" ] || exec "$(dirname "$0")/with_xvfb.sh" 1920x1080 "$0" "$@"
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
runs=${3:-3}
game=${GAME:-$build/miltea}
data=${DATA:-$build/data}
keys=$here/bench/sim_play.keys

. "$(dirname "$0")/measure/game_scratch.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

# the CPU time of every thread in nanoseconds: "name ns" lines. The
# scheduler's own count (schedstat), not /proc's 10 ms ticks: the title's
# few milliseconds a second would otherwise be a handful of ticks.
threads() {
  for t in /proc/$1/task/*; do
    printf '%s %s\n' "$(tr ' ' _ < "$t/comm")" "$(awk '{print $1}' "$t/schedstat" 2>/dev/null || echo 0)"
  done
}

# measure NAME WAIT COMMAND...: the CPU of COMMAND from WAIT s after its start, over $seconds
measure() {
  name=$1 wait=$2
  shift 2
  "$@" >/dev/null 2>"$scratch/err" &
  pid=$!
  sleep "$wait"
  threads $pid >"$scratch/t0"
  sleep "$seconds"
  threads $pid >"$scratch/t1"
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill $pid
  wait $pid 2>/dev/null || true
  pid=
  awk -v name="$name" -v s="$seconds" -v rss="$rss" '
    NR == FNR { t0[FNR] = $2; next }
    { d = $2 - t0[FNR]; total += d
      if ($1 ~ /^SDLAudio/) audio += d; else if (FNR == 1) main += d; else other += d }
    END { pc = 100 / 1e9 / s
      printf "%-14s %5.2f %%  (main %.2f, audio %.2f, other threads %.2f)  RSS %.1f MB\n",
             name, total * pc, main * pc, audio * pc, other * pc, rss / 1024 }' "$scratch/t0" "$scratch/t1"
}

if [ "${SCALING:-}" = 1 ]; then
  # The ways to show the picture at 2x, each alone (SCALING=1): the renderer's
  # nearest scaling from a texture in the window's layout, the same from an
  # ARGB8888 texture, and the program doubling the picture itself.
  for run in $(seq "$runs"); do
    for way in texture argb double; do measure "floor-$way" 2 "$build/sdl-floor" $way 2 $((seconds + 5)); done
  done
  exit 0
fi
wanted() { case " ${ONLY:-floor-clear floor-texture title play} " in *" $1 "*) return 0 ;; esac; return 1; }
for run in $(seq "$runs"); do
  echo "run $run"
  wanted floor-clear && measure floor-clear 2 "$build/sdl-floor" clear $((seconds + 5))
  wanted floor-texture && measure floor-texture 2 "$build/sdl-floor" texture 2 $((seconds + 5))
  wanted title && measure title 20 "$game" --data-dir "$data" --scale 2
  wanted play && measure play 5 "$game" --data-dir "$data" --scale 2 --play "$keys"
done
[ -z "${ONLY:-}" ] || exit 0
echo 'first window:'
for _ in 1 2 3 4 5; do
  "$build/first-window" "$game" --data-dir "$data" --scale 2 2>/dev/null
done
