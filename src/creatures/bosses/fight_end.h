// What the end of a boss fight does besides moving the story on: the room
// emptied of the fight's creatures, the way on opened, the field music back.
#pragma once

#include "shell/game.h"

namespace miltea::bosses {

// Slots first..10 emptied, their projectiles put away with them.
void EmptySlots(Game& g, int first);

// The way on: the doorway tile at (col, row) in the room's layer, and painted
// into the room's background so that it shows from the next frame.
void OpenDoorway(Game& g, int col, int row);

// The boss tune stops for good and the first field tune starts and loops.
void BackToFieldMusic(Game& g);

}  // namespace miltea::bosses
