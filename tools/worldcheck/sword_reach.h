// fights (sword reach): the hero can strike each boss where its fight takes
// it. The boss is left to fight by the game's own tick with the hero standing
// where he came in, and every place it goes is noted; each is then tried
// against every place the hero can stand or jump through in the room, facing
// either way, with the game's own hit test: the blade, and from the Fire
// sword on the shot each swing throws, flown by the game's own flight.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "worldcheck/finding.h"
#include "worldcheck/stage_search.h"

namespace miltea::worldcheck {

// The least share of the boss's places the hero must reach: a boss that
// flies through the whole room need not be struck everywhere, only often
// enough for a player to wear it down.
inline constexpr double kLeastReach = 0.5;

// `story` and `tiles` are the game at the fight's stage, `creatures` the
// room's table as its entry fills it, `heroes` the places the hero reaches in
// the room (the first where he comes in).
std::optional<Finding> CheckSwordReach(Game& game, HeadlessPlatform& platform, int stage, Room room,
                                       const StoryState& story, const WorldLayer& tiles,
                                       const std::array<CreatureSlot, kCreatureSlots>& creatures,
                                       const std::vector<Spot>& heroes);

}  // namespace miltea::worldcheck
