#!/usr/bin/env bash
# The Windows simulator, under wine, plays a key file exactly as the native
# one does: both traces (a line per tick, the frame's hash included) must be
# the same bytes, line ends too.
#
#   same_traces.sh NATIVE-SIM WINE-FOLDER WINDOWS-SIM DATA-DIR KEYS TICKS
#
# Exit 77 (skipped) when there is no native simulator to compare with or no
# wine to run the Windows one.
set -euo pipefail
wine=$(cd "$(dirname "$0")/../../tools/windows" && pwd)/wine.sh
native_sim=$1 wine_prefix=$2 windows_sim=$3 data=$4 keys=$5 ticks=$6
if [ ! -x "$native_sim" ]; then
  echo "no native simulator at '$native_sim' (./run windows test builds one): skipped"
  exit 77
fi
if [ ! -x /usr/lib/wine/wine64 ] && ! command -v wine64 >/dev/null && ! command -v wine >/dev/null; then
  echo "wine is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each run in a fresh copy of the data folder, with no save file of another
# run. The Windows side's names are Japanese with a space: its arguments must
# reach it whole, in UTF-8, whatever the system's code page.
windows_data="$work/ウィンドウズ 太郎"
for folder in "$work/native" "$windows_data"; do
  mkdir -p "$folder"
  find "$data" -maxdepth 1 -type f ! -name 'wbn*' -exec cp {} "$folder/" \;
done

"$native_sim" --data "$work/native" --keys "$keys" --ticks "$ticks" --trace "$work/native.trace"
# wine takes the build machine's root as drive Z:.
"$wine" --prefix "$wine_prefix" "$windows_sim" --data "Z:$windows_data" --keys "Z:$keys" --ticks "$ticks" \
  --trace "Z:$work/軌跡.trace"

lines=$(wc -l <"$work/native.trace")
if ! cmp "$work/native.trace" "$work/軌跡.trace"; then
  diff "$work/native.trace" "$work/軌跡.trace" | head -c 2000 || true
  echo "the Windows trace of $(basename "$keys") differs from the native one" >&2
  exit 1
fi
# Saves made during the run are the same bytes too.
saves=0
for save in "$work/native"/wbn*; do
  [ -e "$save" ] || continue
  cmp "$save" "$windows_data/$(basename "$save")"
  saves=$((saves + 1))
done
echo "$(basename "$keys"): the same $lines lines of trace and $saves save files on Windows as here"
