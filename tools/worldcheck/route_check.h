// Can the story be played from a new game to its end? Starting where the
// game's own new game puts the hero, the check follows the story stage by
// stage, letting the real hero go everywhere he can at each stage (every
// locked door open), and refuses the world when
//
// route        the step that moves a stage on cannot be reached;
// trap         the hero can get to a place from which that step can no longer
//              be reached (a pit, a one-way drop, a room that shuts behind
//              him); a fight that can start before the hero holds a sword
//              must hold him in its room until it ends the game;
// fights       a fight comes at a stage where the hero holds no sword, or his
//              sword cannot reach its boss often enough (sword_reach.h);
// early        a story event jumps stages (other than a fight started early,
//              see trap); a fight's room can be entered before its time (the
//              stage before a fight started by a story cell in the room, the
//              fight's own stage for one that starts on entry); the bell or
//              the herb can be picked up before the stage that needs it;
// keys         the world holds more than five keys (the hero keeps five), or
//              at a stage where new locked doors come within reach, the keys
//              the hero can gather without opening any of them are fewer than
//              those doors (keys are alike: whichever he opens first, every
//              door must keep its key);
// leak         an edge between two rooms is open on one side only: the hero
//              crossing it comes into the next room inside a wall the room he
//              left does not have there;
// hints        no message that tells the player where a stage's next step is
//              (story_hints.h) can be read by that stage;
// save-points  no save point can be reached at the first stage, or none in a
//              room the hero enters a fight's room from.
//
// The story's own tables, exits, placements and talks are the game's: the
// check asks the game, it knows none of them itself.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "worldcheck/finding.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::worldcheck {

// What the hero can read on the way, for the rules about who says what:
// (room, message) -> the first stage it can be read at.
using MessagesRead = std::map<std::pair<std::pair<int, int>, int>, int>;

// What the route found of the fights, for the report of the way.
struct FightSeen {
  std::pair<int, int> room;
  int stage = 0, kind = 0, sword = 0;
  std::set<int> swordless;  // earlier stages at which it can start before a sword
  std::set<std::pair<int, int>> ways_in;  // rooms the hero enters it from
};
struct RouteSeen {
  int stages = 0;  // stages played (0..stages-1)
  std::vector<std::set<std::pair<int, int>>> saves_by;  // save points reached by each stage
  std::vector<FightSeen> fights;
};

// `game` has been started over the world to check (its data read); `read`
// and `seen`, when given, are filled.
std::vector<Finding> CheckRoute(Game& game, HeadlessPlatform& platform, MessagesRead* read = nullptr,
                                RouteSeen* seen = nullptr);

}  // namespace miltea::worldcheck
