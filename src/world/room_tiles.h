// The tiles of the room the hero is in, as the hero and the creatures read
// them while they move.
#pragma once

#include "shell/game.h"

namespace miltea {

// The tile code at (col, row) of the current room. The cells one step outside
// the room are part of the layer and hold 0; anything farther reads as 0 too.
inline int TileAt(const Game& g, int col, int row) { return g.TileLayer.At(g.RoomX, g.RoomY, col, row); }

}  // namespace miltea
