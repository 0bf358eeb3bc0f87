// creatures: every ordinary enemy kind of the game has a place in the world,
// and each stands where its way of moving (the kinds table's behaviour) can
// work. Rooms are entered by the game's own room entry at the first stage and
// the creature table is looked at: a fish swims along a row of water closed
// by walls on both sides (else it swims out of the water or the room); a
// creature that walks, crawls, hops, charges or stands on the ground starts in
// a free cell with a floor (a wall or a ladder) under it.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "worldcheck/story_probes.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckCreatures(Game& game, const FreshWorld& world);

}  // namespace miltea::worldcheck
