// The doorways and where they lead, asked of the game's own exit table by
// standing the hero in each place of a room at every stage with every carried
// item (FindRoomExit), and of its own story by entering every room at every
// stage and beating every boss it finds there:
//
// doorways       every exit of the game is taken from a doorway cell of its
//                room (one the map holds, or one the story writes, on entry
//                or when a boss falls); a doorway from which no exit is ever
//                taken leads nowhere;
// boss-doorways  a doorway a beaten boss opens is in the map itself: a game
//                saved after the fight and loaded again finds it only there;
// arrivals       where an exit or a new game puts the hero, the cells he
//                covers are free of walls.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "shell/game.h"

namespace miltea::worldcheck {

// `game` has its data read; its play state is left as the probes leave it.
std::vector<Finding> CheckExits(Game& game);

}  // namespace miltea::worldcheck
