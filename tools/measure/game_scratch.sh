# Sourced by the tools/measure_*.sh scripts that run the game: a scratch
# folder as the player's home (no settings, saves or screenshots of the real
# one read or written), and, on any way out, the game in $pid (if still
# there, stopped or not) ended and the folder removed.
scratch=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill -CONT "$pid" 2>/dev/null || true
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/share"
