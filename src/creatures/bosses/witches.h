// The fourth fight: the blue and the red witch in room (0, 2) at the stage of
// their fight. Each falls on her own; the fight ends when both have. Their
// pictures are 57x41, and so are their hit regions bigger.
#pragma once

#include "creatures/hit_regions.h"
#include "shell/game.h"

namespace miltea::bosses {

inline constexpr HitRegions kWitchRegions{true, -24, 34, -24, 48, -8, 50, -8, 48, -32, 48};

// The blue witch in slot 0 at (96, 96) heading down-right, the red one in
// slot 1 at (360, 96) heading up-left, 30 hit points each.
void PlaceWitchFight(Game& g);

// Flies diagonally, bouncing off the room's bounds, and throws a flame or a
// gem the way she flies.
void DiagonalBouncer(Game& g);
void DrawWitch(Game& g, const CreatureSlot& c);

// The witch in this slot vanishes; when both are beaten the story moves on,
// the room is emptied and a doorway opens at (14, 8).
void WitchBeaten(Game& g, CreatureSlot& witch);

}  // namespace miltea::bosses
