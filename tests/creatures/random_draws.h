// The random numbers a creature's tick draws: seeding the generator so that
// the next draws come out as a test needs them, and counting the draws a step
// made, since the number of draws per tick is part of the behaviour.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/game.h"

namespace miltea::testing {

inline constexpr int kAny = -1;  // in NextDraws: any value but 0, i.e. the chance fails

// Seeds g's generator so that its next draws come out as listed: {n, value}
// for Random(n), value kAny for anything but 0.
inline void SeedForDraws(Game& g, const std::vector<std::pair<int, int>>& draws) {
  for (std::uint64_t seed = 1; seed < 50'000'000; ++seed) {
    Pcg32 r(seed);
    bool fits = true;
    for (auto [n, value] : draws) {
      int got = r.Below(n);
      if (value == kAny ? got == 0 : got != value) {
        fits = false;
        break;
      }
    }
    if (fits) {
      g.Rng.Seed(seed);
      return;
    }
  }
  FAIL() << "no seed gives these draws";
}

// How many numbers the generator gave out between the two states (up to 64).
inline int DrawsBetween(const Pcg32& before, const Pcg32& after) {
  for (int k = 0; k <= 64; ++k) {
    Pcg32 a = before, b = after;
    for (int i = 0; i < k; ++i) a.Next32();
    bool same = true;
    for (int i = 0; i < 4; ++i) same = same && a.Next32() == b.Next32();
    if (same) return k;
  }
  return -1;
}

}  // namespace miltea::testing
