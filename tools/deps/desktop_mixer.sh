#!/usr/bin/env bash
# The desktop game's own SDL_mixer: Debian's source of the same version as
# the system's library, built static with only what the game plays (WAVE
# sound effects, Ogg Vorbis tunes, MIDI through FluidSynth), and the Vorbis
# and FluidSynth libraries opened only when first needed.
#
#   tools/deps/desktop_mixer.sh FOLDER
#
# The result goes to FOLDER/prefix (./run gives CMake its lib/cmake/SDL2_mixer
# as SDL2_mixer_DIR). Why: Debian's libSDL2_mixer links every decoder it can
# play and FluidSynth with all of its own libraries, eighteen libraries that
# the dynamic loader maps and relocates before the game's first line (half of
# the loader's work); and FluidSynth is needed only for a tune
# played live (a replaced .mid, or a soundfont chosen in the settings).
# Built once; a build already there (its stamp) is left alone.
set -euo pipefail
(($# == 1)) || { echo "usage: $0 FOLDER" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath -m "$1")
prefix=$folder/prefix
stamp=$prefix/stamps/sdl2_mixer
[ -f "$stamp" ] && exit 0

"$here/debian_source.sh" "$folder/src" libsdl2-mixer
source=$folder/src/libsdl2-mixer

# The libraries are opened by their sonames, so that a newer build of the
# same library (libfluidsynth.so.3.1.5 for .3.1.4) still loads; SDL_mixer's
# CMake would otherwise take the full file name.
soname() { objdump -p "$(pkg-config --variable=libdir "$1")/lib$1.so" 2>/dev/null | awk '/SONAME/ {print $2}'; }
fluidsynth=$(soname fluidsynth)
vorbisfile=$(soname vorbisfile)
[ -n "$fluidsynth" ] && [ -n "$vorbisfile" ] || { echo "$0: the sonames of FluidSynth and vorbisfile were not found" >&2; exit 1; }
sed -i -e "s|target_get_dynamic_library(dynamic_fluidsynth FluidSynth::FluidSynth)|set(dynamic_fluidsynth \"$fluidsynth\")|" \
  -e "s|target_get_dynamic_library(dynamic_vorbisfile vorbisfile::vorbisfile)|set(dynamic_vorbisfile \"$vorbisfile\")|" \
  "$source/CMakeLists.txt"

out=$folder/build/sdl2_mixer
rm -rf "$out"
mkdir -p "$folder/build" "$prefix/stamps"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
echo "Building SDL_mixer for the game (only WAVE, Ogg Vorbis and FluidSynth's MIDI)"
cmake -S "$source" -B "$out" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=ON -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_MIDI=ON -DSDL2MIXER_MIDI_FLUIDSYNTH=ON -DSDL2MIXER_MIDI_TIMIDITY=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_WAVE=ON "${launcher[@]}" >"$out.log" 2>&1 &&
  grep -q "Dynamic fluidsynth: $fluidsynth" "$out.log" && grep -q "Dynamic vorbisfile: $vorbisfile" "$out.log" ||
  { tail -30 "$out.log"; echo "$0: configuring SDL_mixer failed (all in $out.log)" >&2; exit 1; }
cmake --build "$out" -j "${MILTEA_JOBS:-2}" >>"$out.log" 2>&1 && cmake --install "$out" >>"$out.log" 2>&1 ||
  { tail -30 "$out.log"; echo "$0: building SDL_mixer failed (all in $out.log)" >&2; exit 1; }
touch "$stamp"
