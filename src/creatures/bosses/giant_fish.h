// The third fight: the giant fish in the lake room (2, 10) at the stage of its
// fight, flying fish crossing in six lanes and edge snipers. The fish's
// picture is 64x48, and so are its hit regions bigger.
#pragma once

#include "creatures/hit_regions.h"
#include "shell/game.h"

namespace miltea::bosses {

inline constexpr HitRegions kGiantFishRegions{true, -24, 40, -24, 56, -8, 56, -8, 56, -32, 48};

// The fish in slot 0 at (416, 128) with 50 hit points; flying fish in slots
// s = 1..6 at height 32 s + 64, odd slots flying right, even ones left;
// snipers in slots 7..10.
void PlaceGiantFishFight(Game& g);

// Patrols up and down the right side and now and then fires a bullet
// straight to the left.
void Gunner(Game& g);
void DrawGiantFish(Game& g, const CreatureSlot& c);

// The flying fish keep their lane and their direction: out at one edge, in
// again at the other. Beaten, one only goes back to its starting edge.
void Crosser(Game& g);
void DrawFlyingFish(Game& g, const CreatureSlot& c);

// The story moves on, the room is emptied and a doorway opens at (14, 1).
void GiantFishBeaten(Game& g);

}  // namespace miltea::bosses
