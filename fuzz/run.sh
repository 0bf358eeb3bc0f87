#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]
#
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan
# (in $MILTEA_FUZZ_BUILD, default build-fuzz/ beside the sources), makes the
# seed corpora from the built data, and runs each target (all of them when
# none is named) for SECONDS. Inputs that found new paths are kept in
# build-fuzz/corpus/TARGET and carried to the next run; a crash, a leak or
# undefined behaviour stops that target, leaves the input in
# build-fuzz/crashes/ and makes the script fail. One line per target:
#
#   TARGET  RUNS runs in SECONDS s (RUNS_PER_SECOND/s), corpus N: ok|FAILED
#
# Targets: map_file message_file save_file wav_length midi_length key_script raster
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: fuzz/run.sh SECONDS [TARGET...]}"
shift
targets=("$@")
((${#targets[@]})) || targets=(map_file message_file save_file wav_length midi_length key_script raster)
build="${MILTEA_FUZZ_BUILD:-build-fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DMILTEA_FUZZ=ON -DMILTEA_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
# Absolute: the targets change into a scratch data folder as they start.
build="$(realpath "$build")"
cmake --build "$build" --target fuzz_targets >/dev/null
world="$build/generated/world/test_world.mpr"
rm -rf "$build/seeds"
python3 fuzz/make_seeds.py "$build/data" "$world" . "$build/seeds"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS="suppressions=$PWD/tests/reliability/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes" "$build/logs"
  log="$build/logs/$t.log"
  if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
      "$build/corpus/$t" "$build/seeds/$t" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  corpus=$(find "$build/corpus/$t" -type f | wc -l)
  printf '%-13s %10s runs in %s s (%s/s), corpus %s: %s\n' "$t" "${runs:-?}" "$seconds" "${took:-?}" "$corpus" "$result"
  [ "$result" = ok ] || grep -m5 -E 'ERROR|runtime error|SUMMARY' "$log" || true
done
exit $status
