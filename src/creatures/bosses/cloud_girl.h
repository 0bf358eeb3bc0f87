// The last fight: the pink-haired girl riding her cloud in room (3, 8) at the
// stage of the fight, with two spiky balls rolling along the floor. Her hit
// regions are the ordinary enemy's; beating her starts the ending.
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace miltea::bosses {

// The girl in slot 0 with 50 hit points (where the room's slot 0 stood), and
// two spiky balls on the floor at height 192, the left one in slot 1 and the
// right one in slot 2, rolling as their Dir says (0 rolls right).
void PlaceCloudGirlFight(Game& g, std::int32_t left_ball_dir, std::int32_t right_ball_dir);

// Her cycle of 163 ticks: aloft, down, low, up again.
void CloudRider(Game& g);
// The cloud, then the girl on it.
void DrawCloudGirl(Game& g, const CreatureSlot& c);

// The spiky balls roll to and fro and cannot be hurt.
void Roller(Game& g);

// She falls from her cloud and the ending takes over.
void CloudGirlBeaten(Game& g);

}  // namespace miltea::bosses
