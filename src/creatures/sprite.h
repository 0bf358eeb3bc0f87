// A creature's picture on the back buffer: the mask cell with AND, then the
// colour cell with OR, so the sheet's black background stays transparent.
#pragma once

#include "creatures/kinds.h"
#include "pictures/sheet_cell.h"
#include "shell/game.h"

namespace miltea::creatures {

// The character sheet's cell at (x, y), or the one dx pixels to its right
// (facing and frame pick a cell of a row of them): its mask lies as far from
// it as the first one's.
void Sprite(Game& g, int x, int y, const SheetCell& cell, int dx = 0);

// The kind's own cell, dx pixels to the right of its first one.
void KindSprite(Game& g, int x, int y, const kinds::KindInfo& kind, int dx = 0);

}  // namespace miltea::creatures
