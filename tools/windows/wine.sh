#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine (64-bit), quietly and
# in a wine folder of its own (MILTEA_WINEPREFIX, else one in the user's
# cache), made on first use. CMake runs the build's programs and tests
# through this script.
#
#   tools/windows/wine.sh PROGRAM.exe ARGS...
#   tools/windows/wine.sh --stop      ends what wine still runs in that folder
set -euo pipefail
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
if [ -z "$wine" ]; then
  echo "wine.sh: wine is not installed (./run windows installs it)" >&2
  exit 127
fi
export WINEPREFIX=${MILTEA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/miltea/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No installer dialogs for .NET and the HTML engine, which no program here uses.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo true)
if [ "${1:-}" = --stop ]; then
  [ -d "$WINEPREFIX" ] && "$wineserver" --kill 2>/dev/null
  exit 0
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Two tests starting together make the folder once.
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wineserver" --wait || true
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
