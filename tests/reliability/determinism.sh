#!/usr/bin/env bash
# tests/reliability/determinism.sh DATA_DIR KEYS TICKS SIM...
#
# Runs each simulator build over the same data and key file and prints the
# SHA-256 of its whole trace (every tick's state, sounds and frame hash); the
# first build runs twice. Fails unless every digest is the same.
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
  digest=$("$sim" --data "$scratch" --ticks "$ticks" --keys "$keys" --trace /dev/stdout | sha256sum | cut -c1-64)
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
