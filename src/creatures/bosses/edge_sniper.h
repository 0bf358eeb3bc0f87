// The invisible sniper of the wizard's and the giant fish's fights: it stands
// still where its slot was and fires from the room's edges.
#pragma once

#include "shell/game.h"

namespace miltea::bosses {

// Whenever its pellet is gone it fires another at the hero, from a random spot
// above the play area or from the side away from him.
void EdgeSniper(Game& g);

}  // namespace miltea::bosses
