#!/usr/bin/env bash
# ./run windows [test]: the Windows game and simulator, cross-built with
# MinGW-w64 in build-windows/, and with "test" their checks under wine.
#
# Installs what it needs itself (MinGW-w64, wine), builds the libraries from
# Debian's source packages (tools/windows/build_deps.sh), then the programs.
# The test compares the Windows simulator with the native one, so it builds
# that too, in build/ as ./run does.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:-build}
case "$mode" in
  build | test) ;;
  *) echo "usage: ./run windows [test]" >&2; exit 2 ;;
esac

# The compilers, wine (64-bit only: every program here is a 64-bit one),
# and dpkg-source for the libraries' sources.
packages=(g++-mingw-w64-x86-64-posix wine64 dpkg-dev googletest)
tools/deps/install_packages.sh "${packages[@]}"

build=build-windows
tools/windows/build_deps.sh $build/deps

native_sim=""
if [ "$mode" = test ]; then
  # The same configuration as ./run's, so neither rebuilds the other's work.
  cmake -S . -B build -G Ninja -DMILTEA_WERROR=ON -DMILTEA_SANITIZE=OFF -DBUILD_TESTING=ON >/dev/null
  cmake --build build --target miltea-sim -j 2
  native_sim=$PWD/build/miltea-sim
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B $build -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw64.cmake \
  -DMILTEA_WINDOWS_DEPS=$build/deps/prefix -DMILTEA_WERROR=ON \
  -DBUILD_TESTING=OFF -DMILTEA_NATIVE_SIM="$native_sim" "${launcher[@]}" >/dev/null
cmake --build $build -j 2
echo "The Windows game: $build/miltea.exe; to hand out: $(ls $build/miltea-*-windows-x64.zip)"

if [ "$mode" = test ]; then
  cmake --build $build -j 2 --target miltea-windows-tests
  status=0
  ctest --test-dir $build --output-on-failure -j2 -R '^windows_' || status=$?
  # wine's server stays a few seconds for the next program: not after us.
  tools/windows/wine.sh --prefix $build/wine --stop || true
  tools/windows/wine.sh --prefix $build/wine-window --stop || true
  exit $status
fi
