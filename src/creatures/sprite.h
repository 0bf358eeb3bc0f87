// A creature's picture on the back buffer: the mask cell with AND, then the
// colour cell with OR, so the sheet's black background stays transparent.
#pragma once

#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea::creatures {

// w x h pixels at (x, y), from the given cells of the character sheet.
void Sprite(Game& g, int x, int y, int w, int h, int cell_x, int cell_y, int mask_x, int mask_y);

// The kind's own cells, dx pixels to the right of its first one (facing and
// frame pick a cell of the kind's group).
void KindSprite(Game& g, int x, int y, int w, int h, const kinds::KindInfo& kind, int dx = 0);

}  // namespace miltea::creatures
