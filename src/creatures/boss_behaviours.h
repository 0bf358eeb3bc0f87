// What the bosses and the creatures of their fights do in their tick. Like the
// ordinary enemies they work on slot Cur after UpdateCreature has placed it on
// the tile grid, and every chance is a draw made exactly where the rule comes
// to it.
#pragma once

#include "shell/game.h"

namespace miltea::creatures {

void Teleporter(Game& g);      // 28 the hooded wizard
void EightWayFlyer(Game& g);   // 29 the winged cat
void Gunner(Game& g);          // 30 the giant fish
void DiagonalBouncer(Game& g); // 31, 32 the witches
void CloudRider(Game& g);      // 70 the girl on her cloud
void EdgeSniper(Game& g);      // 61 invisible, fires from the room's edges
void Crosser(Game& g);         // 62 the flying fish
void Roller(Game& g);          // 69 the spiky ball

}  // namespace miltea::creatures
