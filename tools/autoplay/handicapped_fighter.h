// Fights a boss the way a person at the keys would. It sees the whole screen,
// but a tick late: it chooses on the state of the tick before the last one.
// It looks two ticks ahead, on a second game whose chances it cannot know
// (its random generator is seeded afresh for every choice, so a wizard's jump
// or a sniper's shot there is a guess). Beyond those two ticks it knows only
// the room: which ledges and ladders lead where the boss can be struck.
#pragma once

#include <cstdint>
#include <optional>

#include "autoplay/game_snapshot.h"
#include "autoplay/pad.h"
#include "autoplay/planner.h"
#include "autoplay/room_map.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::autoplay {

class HandicappedFighter {
 public:
  static constexpr int kTicksAhead = 2;

  explicit HandicappedFighter(std::uint64_t seed);

  // The keys for the coming tick, chosen on `seen`: the game as it stood
  // one tick before the state the coming tick starts from.
  Pad Choose(const GameSnapshot& seen);

 private:
  void Play(const Pad& pad);
  // What each place of the room is worth: the ticks it takes from there to a
  // place from which the sword or its shots reach a boss.
  std::vector<int> WayToTheBoss(const Game& seen) const;

  HeadlessPlatform platform_;
  Game scratch_;
  Planner planner_;
  std::optional<RoomMap> map_;
  Pcg32 guesses_;
};

}  // namespace miltea::autoplay
