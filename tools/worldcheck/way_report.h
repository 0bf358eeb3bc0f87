// The way as a player meets it (miltea-worldcheck --report): for every stage
// what moves the story on and the message that points there, quoted as the
// game shows it; for every fight whether the hero can walk into it without a
// sword, and where a game over sends him. The findings follow on stderr as
// in any check.
#pragma once

#include <string>
#include <vector>

#include "shell/game.h"
#include "worldcheck/finding.h"
#include "worldcheck/route_check.h"

namespace miltea::worldcheck {

std::vector<std::string> WayReport(const Game& game, const MessagesRead& read, const RouteSeen& seen,
                                   const std::vector<Finding>& findings);

}  // namespace miltea::worldcheck
