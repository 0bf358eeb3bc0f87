// The two fights the story can start in two ways, by entering the room at the
// fight's stage or by stepping onto the room's story cell: who stands in which
// slot. Columns not named keep what the room's spawn cells gave them.
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace miltea::creatures {

// The wizard in slot 0, his snipers in slots 2..5 and stone blocks in 6..10.
void PlaceWizardFight(Game& g);

// The girl on her cloud in slot 0 and two spiky balls on the floor at height
// 192, the left one in slot 1 and the right one in slot 2, rolling as their
// Dir says (0 rolls right).
void PlaceCloudGirlFight(Game& g, std::int32_t left_ball_dir, std::int32_t right_ball_dir);

}  // namespace miltea::creatures
