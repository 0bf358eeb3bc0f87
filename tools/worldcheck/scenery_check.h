// scenery: a cell whose picture the game changes in play (a locked door
// opened, a cell the story paints on entering the room at some stage) shows
// a tile that one of the cells beside it shows too, so that it fits into the
// room instead of standing out as a square of another place. The doorway a
// story opens is meant to stand out and is left alone.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "worldcheck/story_probes.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckScenery(Game& game, const FreshWorld& world);

}  // namespace miltea::worldcheck
