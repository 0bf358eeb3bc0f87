// When the main timer's ticks run, against a millisecond clock. Deadlines
// move on by whole intervals, so the ticks keep to the clock without drift:
// an hour is exactly 36,000 ticks of 100 ms however the frames fall. After a
// stall (a busy machine, a window dragged) at most kMaxCatchUp missed ticks
// run at once and the schedule then starts afresh from the clock, so the game
// never races through seconds of play to catch up.
//
// The clock is a 32-bit millisecond counter and may wrap (after 49.7 days of
// uptime): every comparison is on the wrapped difference, so the wrap is an
// instant like any other.
#pragma once

#include <cstdint>

namespace miltea {

// The game's interval at a pace in per cent of the game's own (the game
// speed assist: 80 or 60 for a younger player), rounded to the millisecond:
// 100 ms at 60 % is 167. The ticks are the same ticks; only the wait between
// them grows. A pace outside 1..100 is the game's own (see doc/FIDELITY.md).
int PacedInterval(int interval_ms, int pace_percent);

class TickSchedule {
 public:
  static constexpr int kMaxCatchUp = 3;

  // The first tick is due `first_interval_ms` after `now`.
  TickSchedule(std::uint32_t now, int first_interval_ms);

  // Milliseconds until the next tick is due; 0 when it is due.
  int WaitMs(std::uint32_t now) const;

  // How many ticks to run now, 0..kMaxCatchUp; the schedule moves on past
  // them, and when that leaves it still behind, starts afresh one interval
  // after `now`.
  int TakeDueTicks(std::uint32_t now, int interval_ms);

  // The timer was set anew (its interval changed, or it was switched on):
  // the next tick is one interval after `now`.
  void Restart(std::uint32_t now, int interval_ms);

 private:
  static bool Reached(std::uint32_t now, std::uint32_t deadline) {
    return static_cast<std::int32_t>(now - deadline) >= 0;
  }

  std::uint32_t deadline_;
};

}  // namespace miltea
