// The main timer's schedule against a fake clock: frames presented at 60, 75
// and 144 Hz, stalls of up to two seconds, and a millisecond counter that
// wraps during the hour.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/shared/tick_schedule.h"

namespace miltea {
namespace {

constexpr std::uint64_t kHourMs = 60 * 60 * 1000;

struct Schedule {
  std::int64_t ticks = 0;
  int most_at_once = 0;
  std::int64_t longest_gap_ms = 0;  // between two wakes that ran a tick
};

// The window loop as the clock sees it: it sleeps until the next tick is due,
// but wakes only on a presented frame (every 1000/hz ms, the clock read in
// whole milliseconds), and now and then the machine stalls for `stall_ms`.
Schedule RunFor(std::uint64_t duration_ms, int hz, std::uint32_t clock_start, int stall_every_ms = 0,
           int stall_ms = 0) {
  Schedule run;
  TickSchedule schedule(clock_start, 100);
  std::uint64_t frame = 0, next_stall = stall_every_ms, last_tick_at = 0;
  for (;;) {
    std::uint64_t elapsed = frame * 1000 / hz;  // ms since the start, as the counter shows them
    if (stall_every_ms > 0 && elapsed >= next_stall) {
      elapsed += stall_ms;
      frame += static_cast<std::uint64_t>(stall_ms) * hz / 1000;
      next_stall += stall_every_ms;
    }
    if (elapsed > duration_ms) break;
    auto now = static_cast<std::uint32_t>(clock_start + elapsed);
    int due = schedule.TakeDueTicks(now, 100);
    if (due > 0) {
      if (run.ticks > 0) run.longest_gap_ms = std::max<std::int64_t>(run.longest_gap_ms, elapsed - last_tick_at);
      last_tick_at = elapsed;
    }
    run.ticks += due;
    run.most_at_once = std::max(run.most_at_once, due);
    // Asleep until the frame on which the next tick is due.
    std::uint64_t wake = elapsed + static_cast<std::uint64_t>(schedule.WaitMs(now));
    frame = std::max(frame + 1, (wake * hz + 999) / 1000);
  }
  return run;
}

TEST(TickScheduleTest, AnHourIsExactly36000TicksAtEveryFrameRate) {
  for (int hz : {60, 75, 144}) {
    Schedule run = RunFor(kHourMs, hz, 5000);
    EXPECT_EQ(run.ticks, 36000) << hz << " Hz";
    EXPECT_EQ(run.most_at_once, 1) << hz << " Hz";
    EXPECT_LE(run.longest_gap_ms, 100 + 1000 / hz + 1) << hz << " Hz";
  }
}

TEST(TickScheduleTest, AfterAStallAFewTicksCatchUpAndThenTheBeatResumes) {
  for (int stall : {150, 250, 400, 1000, 2000})
    for (int hz : {60, 144}) {
      Schedule run = RunFor(kHourMs, hz, 0, 60'000, stall);
      EXPECT_LE(run.most_at_once, TickSchedule::kMaxCatchUp) << stall << " ms at " << hz << " Hz";
      // Each stall loses what it holds beyond the catch-up, nothing more.
      std::int64_t missed = stall / 100, lost = std::max<std::int64_t>(0, missed - TickSchedule::kMaxCatchUp);
      EXPECT_GE(run.ticks, 36000 - 60 * (lost + 1)) << stall << " ms at " << hz << " Hz";
      EXPECT_LE(run.ticks, 36000) << stall << " ms at " << hz << " Hz";
      EXPECT_LE(run.longest_gap_ms, stall + 100 + 1000 / hz + 1);
    }
}

TEST(TickScheduleTest, TheCounterWrappingInTheHourChangesNothing) {
  for (std::uint32_t start : {0xFFFFFFFFu - 30'000, 0xFFFFFFFFu - 99, 0xFFFFFFFFu}) {
    Schedule run = RunFor(kHourMs, 60, start);
    EXPECT_EQ(run.ticks, 36000) << start;
    EXPECT_EQ(run.most_at_once, 1) << start;
  }
  // Right before the wrap the wait is the distance across it.
  TickSchedule schedule(0xFFFFFFF0u, 100);
  EXPECT_EQ(schedule.WaitMs(0xFFFFFFF0u), 100);
  EXPECT_EQ(schedule.WaitMs(0x00000010u), 68);
  EXPECT_EQ(schedule.TakeDueTicks(0x00000010u, 100), 0);
  EXPECT_EQ(schedule.TakeDueTicks(0x00000054u, 100), 1);
}

TEST(TickScheduleTest, ARestartCountsTheNewIntervalFromNow) {
  TickSchedule schedule(1000, 3000);  // the first tick three seconds after the start
  EXPECT_EQ(schedule.TakeDueTicks(3999, 100), 0);
  EXPECT_EQ(schedule.TakeDueTicks(4000, 100), 1);
  schedule.Restart(4050, 100);
  EXPECT_EQ(schedule.WaitMs(4050), 100);
  EXPECT_EQ(schedule.TakeDueTicks(4149, 100), 0);
  EXPECT_EQ(schedule.TakeDueTicks(4150, 100), 1);
  // A clock that jumps far ahead (a suspended machine) gives a few ticks, not thousands.
  EXPECT_EQ(schedule.TakeDueTicks(4150 + 3'600'000, 100), TickSchedule::kMaxCatchUp);
  EXPECT_EQ(schedule.WaitMs(4150 + 3'600'000), 100);
}

}  // namespace
}  // namespace miltea
