#!/bin/sh
# Runs COMMAND on a virtual X display of its own and returns its status:
#   tools/with_xvfb.sh WIDTHxHEIGHT COMMAND [ARGS...]
# Xvfb picks the display number itself (-displayfd) and tells it once it
# listens, so two of these started at the same moment (ctest -j2) never race
# for one number, as `xvfb-run -a` can. COMMAND sees DISPLAY and
# MILTEA_XVFB=1; a status of 125 means the display could not be started.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 WIDTHxHEIGHT COMMAND [ARGS...]" >&2; exit 2; }
size=$1
shift
command -v Xvfb >/dev/null || { echo "with_xvfb: Xvfb is not installed" >&2; exit 125; }

scratch=$(mktemp -d)
xvfb=
child=
cleanup() {
  [ -z "$child" ] || kill "$child" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
# The number arrives with a newline once the server accepts clients.
for _ in $(seq 100); do
  if grep -q . "$scratch/display" 2>/dev/null && [ "$(wc -l <"$scratch/display")" -ge 1 ]; then break; fi
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
display=$(head -n 1 "$scratch/display" 2>/dev/null || true)
if [ -z "$display" ]; then
  echo "with_xvfb: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 125
fi

# In the background, so that a TERM (from `timeout`) is handled at once and
# takes the display down with it rather than waiting for COMMAND to end.
DISPLAY=:$display MILTEA_XVFB=1 "$@" &
child=$!
status=0
wait "$child" || status=$?
child=
exit "$status"
