// characters: whoever the game's conversation table gives words of their own
// (a row for their room and creature slot, not one for anyone spoken to)
// stands in that slot and can be talked to. The table is asked by the game's
// own talk, for every room, slot and stage; the slot is filled by the game's
// own room entry at the first stage the row holds; and the route check's
// hero must have read one of those words in the room (without the route
// check, only the slots are looked at). A talk nobody can hear is a piece of
// the story, often a hint, lost to the player.
#pragma once

#include <vector>

#include "worldcheck/finding.h"
#include "worldcheck/route_check.h"
#include "worldcheck/story_probes.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckCharacters(Game& game, const FreshWorld& world, const MessagesRead* read);

}  // namespace miltea::worldcheck
