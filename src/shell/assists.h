// The assists: changes to play a player may switch on, for a younger or a
// first-time player. Each is off by default, so that with every one off the
// game is the original, tick for tick; whatever is on is written into a key
// file made with --record, so that a replay replays exactly.
#pragma once

#include <string_view>

namespace miltea {

struct Assists {
  // Up while the hero overlaps a doorway's or a ladder's column by at least
  // half moves him onto it (and up, or through), where the game answers only
  // on the exact column.
  bool forgiving_doorways = false;
  // Keys, the bell, the herb and bread give a short line as the swords do.
  bool pickup_notices = false;
  // A bar of the boss's hit points in the status strip during a boss fight.
  bool boss_health = false;
  // The pace of the ticks, in per cent of the game's 10 a second: 100, 80 or
  // 60. The ticks themselves stay the same; only the window waits longer.
  int game_speed = 100;

  bool operator==(const Assists&) const = default;
  bool AllOff() const { return *this == Assists{}; }
};

}  // namespace miltea
