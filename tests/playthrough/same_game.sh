#!/usr/bin/env bash
# tests/playthrough/same_game.sh SIM DATA_DIR [--update]
#
# Plays both playthroughs in both languages and compares the SHA-256 of each
# whole trace (every tick's state, creatures, shots, sounds and frame hash)
# with tests/playthrough/traces.sha256: a change to the code that was meant to
# leave the game as it was must leave every digest as it was. A change that
# is meant to change the game (the world, a picture, a message) updates the
# file with --update, and the commit says why the game changed.
set -euo pipefail
sim="$1" data="$2" update="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
expected="$here/traces.sha256"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
made="$scratch/digests"
: >"$made"
for keys in full saved; do
  for lang in ja en; do
    mkdir "$scratch/saves-$keys-$lang"
    "$sim" --data "$data" --saves "$scratch/saves-$keys-$lang" --ticks 6000 --keys "$here/$keys.keys" \
      --lang $lang --trace "$scratch/trace"
    [ -s "$scratch/trace" ] || { echo "FAIL the trace of $keys.keys ($lang) is empty" >&2; exit 1; }
    echo "$(sha256sum <"$scratch/trace" | cut -c1-64)  $keys.keys $lang" >>"$made"
  done
done
if [ "$update" = --update ]; then
  cp "$made" "$expected"
  echo "wrote $expected"
  exit 0
fi
if cmp -s "$made" "$expected"; then
  echo "the same game: all $(wc -l <"$made") traces as they were"
else
  echo "FAIL the game plays otherwise than it did:" >&2
  diff "$expected" "$made" >&2 || true
  echo "(if the change was meant to change the game: $0 SIM DATA_DIR --update)" >&2
  exit 1
fi
