#!/bin/sh
# How much faster than real time the simulator runs: 100,000 ticks of play
# (bench/sim_play.keys) without a trace and with one, each three times. A tick
# is 100 ms of game time, so N ticks in S seconds run at N / 10 / S times
# real time. Prints the wall and CPU seconds of each run.
#   tools/measure_sim_speed.sh build/miltea-sim build/data
sim=$(realpath "$1")
data=$(realpath "${2:-build/data}")
keys=$(realpath "$(dirname "$0")/../bench/sim_play.keys")
ticks=${TICKS:-100000}
trace=$(mktemp)
for run in 1 2 3; do
  for mode in none trace; do
    if [ "$mode" = trace ]; then set -- --trace "$trace"; else set --; fi
    /usr/bin/time -f "%e %U %S" -o "$trace.time" "$sim" --data "$data" --ticks "$ticks" --keys "$keys" "$@" || exit 1
    read -r wall user sys < "$trace.time"
    echo "$mode $wall $user $sys" | awk -v n="$ticks" '{
      cpu = $3 + $4
      printf "%-5s  wall %6.2f s  %6.0fx real time   CPU %6.2f s  %6.0fx\n", $1, $2, n / 10 / $2, cpu, n / 10 / cpu }'
  done
done
rm -f "$trace" "$trace.time"
