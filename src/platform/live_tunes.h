// Whether the game, as built for this system, can synthesise its tunes live
// from their MIDI files through a soundfont (src/platform/<os>/live_tunes.cpp).
// Where it cannot, the tunes play only as the renderings made at build time,
// and a soundfont chosen in the settings has nothing to play.
#pragma once

namespace miltea {

bool CanPlayTunesLive();

}  // namespace miltea
