// The pick-up notices assist: a key, the bell, the herb or bread picked up
// gives the line the swords' hand-over gives ("かぎを手に入れた。"), over the
// frame just shown, dismissed like it; the press that dismisses it goes back
// to play (see doc/FIDELITY.md).
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace miltea::story {

// For the item of that kind, at the end of a play tick that picked it up.
void ShowPickUpNotice(Game& g, std::int32_t kind);

}  // namespace miltea::story
