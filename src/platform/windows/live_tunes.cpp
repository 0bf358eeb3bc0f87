// The Windows build's SDL2_mixer is built without a MIDI player: FluidSynth
// needs GLib, which has no MinGW build to make it from
// (tools/windows/build_deps.sh). The tunes play as their renderings.
#include "platform/live_tunes.h"

namespace miltea {

bool CanPlayTunesLive() { return false; }

}  // namespace miltea
