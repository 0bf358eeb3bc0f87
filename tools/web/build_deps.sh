#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType) for
# WebAssembly from Debian's own source packages, with emscripten, into
# BUILD/deps/prefix. xxHash is used as its header alone. A library already
# built is left alone (its stamp file says so).
#
#   tools/web/build_deps.sh BUILD
set -euo pipefail
(($# == 1)) || { echo "usage: $0 BUILD" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "$1")
deps=$build/deps
prefix=$deps/prefix
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

"$root/tools/deps/debian_source.sh" "$deps/source" zlib libpng1.6 freetype xxhash

# Static libraries only, built as the game is (optimised, no debugging).
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

build_one() {
  local name=$1
  shift
  local stamp=$deps/built/$name
  [ -f "$stamp" ] && return 0
  echo "Building $name for the browser"
  rm -rf "$deps/work/$name"
  emcmake cmake -S "$deps/source/$name" -B "$deps/work/$name" "${common[@]}" "$@" >"$deps/work-$name.log" 2>&1 ||
    { tail -30 "$deps/work-$name.log"; exit 1; }
  cmake --build "$deps/work/$name" -j2 >>"$deps/work-$name.log" 2>&1 &&
    cmake --install "$deps/work/$name" >>"$deps/work-$name.log" 2>&1 ||
    { tail -30 "$deps/work-$name.log"; exit 1; }
  mkdir -p "$deps/built"
  touch "$stamp"
}

# zlib by hand: Debian's source leaves out the Windows files its CMake file
# names, and its own configure script needs nothing we lack.
build_zlib() {
  local stamp=$deps/built/zlib
  [ -f "$stamp" ] && return 0
  echo "Building zlib for the browser"
  local work=$deps/work/zlib
  rm -rf "$work"
  mkdir -p "$work" "$prefix/lib" "$prefix/include"
  # zconf.h.in is the plain zconf.h (zlib's CMake file renames the latter).
  cp "$deps/source/zlib/zlib.h" "$prefix/include/"
  cp "$deps/source/zlib/zconf.h.in" "$prefix/include/zconf.h"
  local source objects=()
  for source in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
    trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -I"$prefix/include" -c "$deps/source/zlib/$source.c" -o "$work/$source.o"
    objects+=("$work/$source.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  mkdir -p "$deps/built"
  touch "$stamp"
}

build_zlib
build_one libpng1.6 -DZLIB_ROOT="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
build_one freetype -DZLIB_ROOT="$prefix" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
mkdir -p "$prefix/include"
cp "$deps/source/xxhash/xxhash.h" "$prefix/include/"
