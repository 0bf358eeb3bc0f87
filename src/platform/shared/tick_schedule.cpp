/*
 * Turns clock readings into due ticks by moving one deadline along; PacedInterval stretches the
 * interval beforehand.
 */
#include "platform/shared/tick_schedule.h"

namespace miltea {

int PacedInterval(int interval_ms, int pace_percent) {
  if (pace_percent < 1 || pace_percent >= 100 || interval_ms <= 0) return interval_ms;
  // Adding half the divisor rounds to nearest: (10000 + 30) / 60 is 167.
  const long long paced = (static_cast<long long>(interval_ms) * 100 + pace_percent / 2) / pace_percent;
  return paced > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(paced);
}

TickSchedule::TickSchedule(std::uint32_t now, int first_interval_ms)
    : deadline_(now + static_cast<std::uint32_t>(first_interval_ms)) {}

int TickSchedule::WaitMs(std::uint32_t now) const {
  return Reached(now, deadline_) ? 0 : static_cast<int>(deadline_ - now);
}

int TickSchedule::TakeDueTicks(std::uint32_t now, int interval_ms) {
  const auto interval = static_cast<std::uint32_t>(interval_ms > 0 ? interval_ms : 1);
  int due = 0;
  while (due < kMaxCatchUp && Reached(now, deadline_)) {
    ++due;
    deadline_ += interval;
  }
  // With the deadline at 1000, an interval of 100 and now at 1500, three ticks leave it at 1300,
  // still past, so it becomes 1600.
  if (Reached(now, deadline_)) deadline_ = now + interval;
  return due;
}

void TickSchedule::Restart(std::uint32_t now, int interval_ms) {
  deadline_ = now + static_cast<std::uint32_t>(interval_ms > 0 ? interval_ms : 1);
}

}  // namespace miltea
