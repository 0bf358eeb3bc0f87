#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine (64-bit), quietly and
# in a wine folder of its own (--prefix, else MILTEA_WINEPREFIX, else one in
# the user's cache), made on first use. CMake runs the build's programs and
# tests through this script, with the wine folder in the build folder.
#
#   tools/windows/wine.sh [--prefix DIR] PROGRAM.exe ARGS...
#   tools/windows/wine.sh [--prefix DIR] --stop   ends what wine still runs there
set -euo pipefail
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
if [ -z "$wine" ]; then
  echo "wine.sh: wine is not installed (./run windows installs it)" >&2
  exit 127
fi
if [ "${1:-}" = --prefix ]; then
  MILTEA_WINEPREFIX=$(realpath -m "$2")
  shift 2
fi
export WINEPREFIX=${MILTEA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/miltea/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No installer dialogs for .NET and the HTML engine, which no program here uses.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo true)
if [ "${1:-}" = --stop ]; then
  [ ! -d "$WINEPREFIX" ] || "$wineserver" --kill 2>/dev/null || true
  exit 0
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Two tests starting together make the folder once.
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "$wineserver" --wait || true
      # wine links the profile's Pictures, Documents... to the user's home:
      # here they are folders of the wine folder, so no run writes outside it.
      for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
      done
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
