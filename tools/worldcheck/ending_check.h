// ending: the ending's script, run tick by tick through the game's own main
// loop from the cloud girl's fall to its last walk, shows only figures (the
// characters the scenes place, never a creature the room's entry left in a
// slot the scene does not fill), and every figure and the hero standing in
// sight stands on a floor: free cells where they stand, walls under every
// cell they cover. Those rising out of the room at a tick, or passing
// through its outer columns on the way in or out, are left alone.
#pragma once

#include <vector>

#include "platform/headless/headless_platform.h"
#include "worldcheck/finding.h"
#include "worldcheck/story_probes.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckEnding(Game& game, HeadlessPlatform& platform, const FreshWorld& world);

}  // namespace miltea::worldcheck
