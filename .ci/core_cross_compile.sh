#!/usr/bin/env bash
# Compiles the game's core, everything but the SDL back end, the desktop
# driver and the tests, for Windows (MinGW-w64) and for the browser
# (emscripten): compile only, no linking. A call only Linux has, a header of
# the C library that Windows lacks or an SDL header in game code fails here,
# before a Windows or browser build ever meets it.
#
#   .ci/core_cross_compile.sh [mingw|emcc]...   (both when none is named)
#
# Each system's own implementations live in folders of src/platform/; a
# compiler takes the ones its system's build would choose (CMakeLists.txt,
# MILTEA_OS_FOLDERS): MinGW the windows/ ones; emscripten the posix/ ones
# with the web/ ones over them (the browser's C library is a POSIX one), a
# web/ file taking the place of the posix/ file of the same name, and the font
# folder of the other POSIX systems. Warnings are errors, as in the native
# build.
set -euo pipefail
cd "$(dirname "$0")/.."

compilers=("$@")
((${#compilers[@]})) || compilers=(mingw emcc)

# The two compilers come from Debian, installed here when missing.
packages=(python3 libfreetype-dev libpng-dev libxxhash-dev)
for compiler in "${compilers[@]}"; do
  case "$compiler" in
    mingw) packages+=(g++-mingw-w64-x86-64-posix) ;;
    emcc) packages+=(emscripten) ;;
  esac
done
tools/deps/install_packages.sh "${packages[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The generated sources: the build's own when it has made them (CI builds
# and tests first), else made here as the build makes them.
generated=build/generated
if [ ! -f $generated/text/cp932_table.cpp ] || [ ! -f $generated/pictures/sheets_data.cpp ]; then
  generated="$work/generated"
  python3 tools/text/cp932_table.py -o "$generated/text/cp932_table.cpp"
  python3 tools/pictures/pictures.py build --pictures assets/pictures \
    --data-dir "$work/data" --generated-dir "$generated" >/dev/null
fi

# Only the third-party headers the core includes, from the build machine:
# they are portable, and nothing else of Linux's may leak in.
mkdir -p "$work/include"
ln -s /usr/include/freetype2/ft2build.h /usr/include/freetype2/freetype /usr/include/xxhash.h \
  /usr/include/xxh3.h /usr/include/xxh_x86dispatch.h /usr/include/png.h /usr/include/pngconf.h /usr/include/pnglibconf.h "$work/include/"

sources_for() {
  local system_dirs=$1
  find src -name '*.cpp' |
    grep -Ev '^src/platform/(sdl|linux|posix|windows|web|font_folder)/|^src/app/(main|game_window[^/]*)\.cpp$' |
    sort
  # A later folder's file takes the place of an earlier one's of the same name.
  declare -A chosen=()
  local dir source
  for dir in $system_dirs; do
    [ -d "src/platform/$dir" ] || continue
    for source in $(find "src/platform/$dir" -maxdepth 1 -name '*.cpp' | sort); do
      chosen[$(basename "$source")]=$source
    done
  done
  ((${#chosen[@]})) && printf '%s\n' "${chosen[@]}" | sort
  find "$generated" -name '*.cpp' | sort
}

compile_all() {
  local name=$1 system_dirs=$2
  shift 2
  local out="$work/$name" failed=0
  mkdir -p "$out"
  sources_for "$system_dirs" >"$out/sources"
  # Two at a time; every failure is shown, then the step fails.
  xargs -P 2 -I{} sh -c '
    source=$1; object="$0/$(echo "$source" | tr / _).o"; shift
    "$@" -c "$source" -o "$object" 2>"$object.log" || { echo "FAILED: $source"; cat "$object.log"; exit 1; }' \
    "$out" {} "$@" <"$out/sources" || failed=1
  local count
  count=$(wc -l <"$out/sources")
  if ((failed)); then
    echo "$name: the core does not compile (above)" >&2
    return 1
  fi
  echo "$name: all $count core files compile"
}

flags=(-std=c++20 -Wall -Wextra -Werror -Isrc -I"$generated" -I"$work/include" -DMILTEA_FONT_FOLDER='"fonts"'
  -DMILTEA_VERSION='"0"')
status=0
for compiler in "${compilers[@]}"; do
  case "$compiler" in
    mingw)
      compile_all mingw windows x86_64-w64-mingw32-g++-posix "${flags[@]}" || status=1
      ;;
    emcc)
      # Debian's emcc finds its JavaScript helpers (acorn) only here.
      export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
      compile_all emcc "posix web font_folder" emcc "${flags[@]}" || status=1
      ;;
    *)
      echo "usage: .ci/core_cross_compile.sh [mingw|emcc]..." >&2
      exit 2
      ;;
  esac
done
exit $status
