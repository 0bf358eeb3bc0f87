#!/usr/bin/env bash
# Builds the libraries the Windows game links, for 64-bit Windows with
# MinGW-w64, from Debian's own source packages: zlib, libpng, FreeType,
# SDL2, SDL2_mixer (WAVE sounds and Ogg Vorbis tunes through its own
# stb_vorbis, nothing else) and xxHash.
#
#   tools/windows/build_deps.sh FOLDER
#
# Sources go to FOLDER/src, builds to FOLDER/build, the result to
# FOLDER/prefix. Static libraries only: the game is one program with nothing
# beside it that could go missing or be swapped. A library already built
# (its stamp in FOLDER/prefix/stamps, which keeps its options) is left alone.
set -euo pipefail
(($# == 1)) || { echo "usage: $0 FOLDER" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath -m "$1")
src=$folder/src
prefix=$folder/prefix
mkdir -p "$prefix/stamps" "$folder/build"

"$here/../deps/debian_source.sh" "$src" zlib libpng1.6 freetype libsdl2 libsdl2-mixer xxhash

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
jobs=${MILTEA_JOBS:-2}

# build NAME SOURCE-FOLDER CMAKE-OPTIONS...: configure, build, install. The
# stamp keeps the options: changed ones build the library again.
build() {
  local name=$1 source=$2
  shift 2
  [ "$(cat "$prefix/stamps/$name" 2>/dev/null)" = "$*" ] && return 0
  echo "Building $name for Windows"
  local out=$folder/build/$name
  rm -rf "$out"
  cmake -S "$source" -B "$out" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DMILTEA_WINDOWS_DEPS="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "${launcher[@]}" "$@" >"$out.log" 2>&1 ||
    { tail -30 "$out.log"; echo "$name: configuring failed (all in $out.log)" >&2; return 1; }
  cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 && cmake --install "$out" >>"$out.log" 2>&1 ||
    { tail -30 "$out.log"; echo "$name: building failed (all in $out.log)" >&2; return 1; }
  echo "$*" >"$prefix/stamps/$name"
}

# zlib's CMake wants a resource file Debian leaves out and names its static
# library for Unix only: its fifteen C files are compiled here instead.
if [ ! -f "$prefix/stamps/zlib" ]; then
  echo "Building zlib for Windows"
  out=$folder/build/zlib
  mkdir -p "$out" "$prefix/lib" "$prefix/include"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    x86_64-w64-mingw32-gcc-posix -O2 -DHAVE_UNISTD_H -c "$src/zlib/$file.c" -o "$out/$file.o"
  done
  rm -f "$prefix/lib/libz.a"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libz.a" "$out"/*.o
  cp "$src/zlib/zlib.h" "$src/zlib/zconf.h" "$prefix/include/"
  touch "$prefix/stamps/zlib"
fi
build libpng "$src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
build freetype "$src/freetype" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL2 without what the game never asks for: sensors, force feedback, battery
# state, the system's locale (the language comes from Windows itself), URLs,
# Vulkan, OpenGL ES, the disk-writer sound and the off-screen video drivers.
# HIDAPI stays: with it game pads beyond the Xbox ones have their mappings.
build sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_SENSOR=OFF -DSDL_HAPTIC=OFF \
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF -DSDL_DISKAUDIO=OFF \
  -DSDL_OFFSCREEN=OFF
build sdl2_mixer "$src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

# GoogleTest, for the core's unit tests under wine, from the build machine's
# own copy of its sources (Debian's googletest package).
if [ -d /usr/src/googletest ]; then
  build googletest /usr/src/googletest -Dgtest_disable_pthreads=OFF
fi

# xxHash: the two files the game uses (the hash, and on x86-64 the choice of
# the widest vector unit at run time) and a .pc file for pkg-config.
if [ ! -f "$prefix/stamps/xxhash" ]; then
  echo "Building xxhash for Windows"
  out=$folder/build/xxhash
  mkdir -p "$out"
  for file in xxhash xxh_x86dispatch; do
    x86_64-w64-mingw32-gcc-posix -O2 -c "$src/xxhash/$file.c" -o "$out/$file.o"
  done
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libxxhash.a" "$out/xxhash.o" "$out/xxh_x86dispatch.o"
  cp "$src/xxhash/xxhash.h" "$src/xxhash/xxh3.h" "$src/xxhash/xxh_x86dispatch.h" "$prefix/include/"
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/libxxhash.pc" <<PC
prefix=$prefix
Name: xxHash
Description: extremely fast hash algorithm
Version: $(sed -n 's/^xxhash (\([0-9.]*\).*/\1/p;q' "$src/xxhash/debian/changelog")
Libs: -L\${prefix}/lib -lxxhash
Cflags: -I\${prefix}/include
PC
  touch "$prefix/stamps/xxhash"
fi
# Their licences, which go with the game that links them.
licenses=$prefix/licenses
mkdir -p "$licenses"
cp "$src/zlib/LICENSE" "$licenses/zlib.txt"
cp "$src/libpng1.6/LICENSE" "$licenses/libpng.txt"
cp "$src/freetype/docs/FTL.TXT" "$licenses/FreeType.txt"
cp "$src/libsdl2/LICENSE.txt" "$licenses/SDL2.txt"
cp "$src/libsdl2-mixer/LICENSE.txt" "$licenses/SDL2_mixer.txt"
sed -n '/available under 2 licenses/,$p' "$src/libsdl2-mixer/src/codecs/stb_vorbis/stb_vorbis.h" \
  >"$licenses/stb_vorbis.txt"
cp "$src/xxhash/LICENSE" "$licenses/xxHash.txt"
# The compiler's runtime linked into the programs (winpthreads and the
# C runtime's start-up code; libgcc and libstdc++ under GCC's runtime exception).
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/MinGW-w64-runtime.txt"
echo "The Windows libraries are in $prefix"
