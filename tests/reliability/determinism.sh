#!/usr/bin/env bash
# tests/reliability/determinism.sh DATA_DIR KEYS TICKS SIM...
#
# Runs each simulator build over the same data and key file and prints the
# SHA-256 of its whole trace (every tick's state, sounds and frame hash); the
# first build runs twice. Fails unless every build wrote one line for every
# tick and every digest is the same: a trace that is empty or cut short
# compares nothing.
set -euo pipefail
data="$1" keys="$(realpath "$2")" ticks="$3"
shift 3
digests=()
run() {
  local sim="$1" label="$2" scratch
  scratch=$(mktemp -d)
  cp "$data"/* "$scratch"/ 2>/dev/null || true
  rm -f "$scratch"/wbn*.usr
  local start=$SECONDS
  local digest
  "$sim" --data "$scratch" --ticks "$ticks" --keys "$keys" --trace "$scratch/trace.jsonl" ||
    { echo "$label failed" >&2; rm -rf "$scratch"; exit 1; }
  local lines
  lines=$(wc -l <"$scratch/trace.jsonl" 2>/dev/null || echo 0)
  if [ ! -s "$scratch/trace.jsonl" ] || [ "$lines" -ne "$ticks" ]; then
    echo "$label wrote $lines trace lines for $ticks ticks" >&2
    rm -rf "$scratch"
    exit 1
  fi
  digest=$(sha256sum <"$scratch/trace.jsonl" | cut -c1-64)
  rm -rf "$scratch"
  printf '%s  %s (%s s)\n' "$digest" "$label" $((SECONDS - start))
  digests+=("$digest")
}
run "$1" "$1, first run"
for sim in "$@"; do run "$sim" "$sim"; done
for d in "${digests[@]}"; do
  [ "$d" = "${digests[0]}" ] || { echo "DIFFERENT traces" >&2; exit 1; }
done
echo "all ${#digests[@]} traces identical"
