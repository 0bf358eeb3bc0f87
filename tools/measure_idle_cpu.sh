#!/bin/sh
# The game's CPU use while it runs in its window: start it under a virtual X
# display, wait out the splash, and read its CPU time from /proc over 30 s.
#   xvfb-run -a tools/measure_idle_cpu.sh build/miltea build/data
game=$(realpath "$1")
cd "${2:-build/data}" || exit 1
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" & pid=$!
sleep 5
t0=$(awk '{print $14+$15}' /proc/$pid/stat)
sleep 30
t1=$(awk '{print $14+$15}' /proc/$pid/stat)
hz=$(getconf CLK_TCK)
echo "CPU time over 30 s: $(( (t1 - t0) * 1000 / hz )) ms, $(echo "scale=2; ($t1 - $t0) * 100 / $hz / 30" | bc)% of one core"
kill $pid
