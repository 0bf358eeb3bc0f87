// story-triggers: every story event of the game has a story cell to start it.
// The game's own event test is asked, for every room, stage and column of the
// hero, whether an event would start there; then the map's cells of that
// room are tried with the game's own story-cell test at the same stage. An
// event with no cell to step on never starts, and the story stops before it.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "shell/game.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckStoryCells(Game& game);

}  // namespace miltea::worldcheck
