// Chooses the keys of one tick of a boss fight by trying them: a second game
// takes the real one's whole state (its random generator too, so it sees the
// same chances), plays each choice a few ticks ahead, and the choice that
// takes most hit points from the boss for the fewest of the hero's wins.
#pragma once

#include <cstdint>

#include "autoplay/pad.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::autoplay {

class Lookahead {
 public:
  explicit Lookahead(std::uint64_t seed);

  Pad Best(const Game& real);

 private:
  // How good the second game's state is for the hero, after a try.
  double Score(const Game& real) const;
  void CopyState(const Game& from);
  void Play(const Pad& pad);

  HeadlessPlatform platform_;
  Game scratch_;
};

}  // namespace miltea::autoplay
