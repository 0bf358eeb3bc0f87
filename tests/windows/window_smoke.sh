#!/usr/bin/env bash
# The Windows game under wine on a virtual X display: it opens its window,
# plays a short key file into the first room and pauses there; F12 from
# xdotool then writes a screenshot into the Pictures folder of the player's
# profile that must be the native simulator's frame of that paused screen,
# byte for byte; Esc, Up and Z twice (the menu's Quit and its question) end it. Every process started here is stopped.
#
#   window_smoke.sh WINE-FOLDER GAME.exe NATIVE-SIM DATA-DIR
#
# Exit 77 (skipped) when Xvfb, xdotool, wine or the native simulator is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine=$here/../../tools/windows/wine.sh
prefix=$1 game=$2 native_sim=$3 data=$4
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -x "$native_sim" ] || { echo "no native simulator at '$native_sim': skipped"; exit 77; }
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || { echo "wine is not installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Through the intro and the title into the first room, a few steps, then
# the pause: from tick 46 on the screen stays as it is.
printf 'seed 7\n1 -\n4 Z\n5 -\n8 Z\n9 -\n12 Z\n13 -\n16 SPACE\n17 -\n20 Z\n21 RIGHT\n30 RIGHT+Z\n32 LEFT\n40 -\n46 SPACE\n47 -\n' \
  >"$work/play.keys"
mkdir -p "$work/saves"
# The wine folder is made before the clock starts (the first run makes it);
# its server is then stopped, so that the game's starts on the virtual display.
"$wine" --prefix "$prefix" cmd /c exit 0 >/dev/null 2>&1 || true
"$wine" --prefix "$prefix" --stop
pictures="$prefix/drive_c/users/$(id -un)/Pictures"
rm -f "$pictures"/miltea-*.png
# A soundfont in the settings, and one in SDL_SOUNDFONTS: this build has no
# MIDI player, so the game plays its own renderings of the tunes (into SDL's
# silent audio driver: wine has no sound card here) and says the soundfont
# in its settings is not used.
config="$prefix/drive_c/users/$(id -un)/AppData/Roaming/miltea"
mkdir -p "$config"
printf 'soundfont = C:\\sounds\\any.sf2\n' >"$config/settings.conf"

# The paused screen as the native simulator draws it.
mkdir -p "$work/data" "$work/frames"
find "$data" -maxdepth 1 -type f ! -name 'wbn*' -exec cp {} "$work/data/" \;
"$native_sim" --data "$work/data" --keys "$work/play.keys" --ticks 60 --frames "$work/frames" --frame-at 60

cat >"$work/session.sh" <<SESSION
set -u
SDL_AUDIODRIVER=dummy SDL_SOUNDFONTS='C:\\sounds\\other.sf2' "$wine" --prefix "$prefix" "$game" --lang ja --play "Z:$work/play.keys" --save-dir "Z:$work/saves" >"$work/game.log" 2>&1 &
game=\$!
# wine may make the window again as the game sets it up: each key goes to the
# game's window as it is then. There is no window manager: the keys go where
# the focus is put.
focus_game() {
  local w
  w=\$(xdotool search --onlyvisible --name 'ミルテア' 2>/dev/null | tail -n 1)
  [ -n "\$w" ] && xdotool windowfocus "\$w" 2>/dev/null && sleep 0.5
}
win=""
for i in \$(seq 240); do
  win=\$(xdotool search --name 'ミルテア' 2>/dev/null | head -n 1) && [ -n "\$win" ] && break
  kill -0 \$game 2>/dev/null || break
  sleep 0.25
done
if [ -z "\$win" ]; then kill \$game 2>/dev/null; "$wine" --prefix "$prefix" --stop; exit 11; fi
# Keys that come while wine is still setting the window up (it opens small,
# then takes the game's size) can leave it deaf to all later ones: the keys
# wait until it has kept one size of at least 512x384 for two seconds.
size=""
for i in \$(seq 60); do
  now=\$(xdotool getwindowgeometry "\$win" 2>/dev/null | sed -n 's/.*Geometry: //p')
  if [ -n "\$now" ] && [ "\$now" = "\$size" ] && [ "\${now%%x*}" -ge 512 ]; then break; fi
  size=\$now
  sleep 2
done
# The key file pauses the game at tick 46, 4.6 s into play; a loaded machine
# may take longer, so F12 is pressed every two seconds until a screenshot is
# the paused screen.
for i in \$(seq 15); do
  focus_game
  xdotool key F12
  sleep 1.5
  shot=\$(ls -t "$pictures"/miltea-*.png 2>/dev/null | head -n 1)
  if [ -n "\$shot" ] && cmp -s "\$shot" "$work/frames/000060.png"; then touch "$work/matched"; break; fi
done
# Esc opens the player's menu; Up goes round to Quit, Z chooses it and Z
# answers "Quit the game?" with yes; again while the game is still there.
for i in \$(seq 10); do
  focus_game
  xdotool key Escape
  sleep 0.5
  xdotool key Up
  sleep 0.3
  xdotool key z
  sleep 0.3
  xdotool key z
  for j in \$(seq 8); do kill -0 \$game 2>/dev/null || break 2; sleep 0.25; done
done
if kill -0 \$game 2>/dev/null; then kill \$game; "$wine" --prefix "$prefix" --stop; exit 13; fi
wait \$game
SESSION
status=0
"$here/../../tools/with_xvfb.sh" 1024x768 bash "$work/session.sh" || status=$?
"$wine" --prefix "$prefix" --stop
if ((status != 0)); then
  cat "$work/game.log" >&2
  echo "the game under wine ended with $status (11: no window; 13: the menu's Quit did not end it)" >&2
  exit 1
fi
shots=("$pictures"/miltea-*.png)
if [ ! -f "${shots[0]}" ]; then
  cat "$work/game.log" >&2
  echo "F12 wrote no screenshot in $pictures" >&2
  exit 1
fi

if ! grep -q 'the soundfont "C:\\sounds\\any.sf2" is not used' "$work/game.log"; then
  cat "$work/game.log" >&2
  echo "the game did not say that the soundfont in its settings is not used" >&2
  exit 1
fi
if grep -E '^miltea: bgm[0-9]+: ' "$work/game.log" >&2; then
  echo "a tune did not play: with SDL_SOUNDFONTS set the game still plays its renderings" >&2
  exit 1
fi
if [ ! -f "$work/matched" ]; then
  echo "no screenshot was the simulator's frame of the paused screen; the last one differs:" >&2
  cmp "${shots[-1]}" "$work/frames/000060.png" >&2 || true
  exit 1
fi
rm -f "${shots[@]}"
echo "the Windows game's F12 screenshot is the simulator's frame, byte for byte"
