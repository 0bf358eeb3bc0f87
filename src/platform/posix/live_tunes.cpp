// The desktop build links the system's SDL2_mixer, whose MIDI player
// synthesises through FluidSynth.
#include "platform/live_tunes.h"

namespace miltea {

bool CanPlayTunesLive() { return true; }

}  // namespace miltea
