// No two rooms share a layout (the same walls, ladders, water, doors and
// doorways in every cell): each place is a place of its own, not a copy
// with other pictures. Rooms of solid rock, where no room is, do not count.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "world/world_layer.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckOwnLayouts(const WorldLayer& tiles);

}  // namespace miltea::worldcheck
