// The second fight: the winged cat in room (6, 0) at the stage of its fight,
// with its birds. Its picture is 48x33, and so are its hit regions wider.
#pragma once

#include "creatures/hit_regions.h"
#include "shell/game.h"

namespace miltea::bosses {

inline constexpr HitRegions kWingedCatRegions{true, -24, 24, -24, 40, -8, 40, -8, 56, -32, 32};

// The cat in slot 0 at (256, 128) with 50 hit points; grey birds in slots
// 1..2, blue ones in 3..5, green ones in 6..10.
void PlaceWingedCatFight(Game& g);

// Flaps through three wing frames and flies on one of eight headings, a new
// one every 8 ticks.
void EightWayFlyer(Game& g);

// Its wings, and its blinking: the blink counter lives in ShotLife.
void DrawWingedCat(Game& g, CreatureSlot& c);

// The story moves on, the room is emptied and a doorway opens at (8, 2).
void WingedCatBeaten(Game& g);

}  // namespace miltea::bosses
