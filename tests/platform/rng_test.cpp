/*
 * Checks Pcg32 against known output words, then how Below turns such a word into a number from 0
 * to n - 1.
 */
#include "shell/rng.h"

#include <gtest/gtest.h>

namespace miltea {
namespace {

TEST(Pcg32Test, MatchesTheReferenceGeneratorOnStream54) {
  // pcg32_srandom_r(&rng, 42, 54) and then pcg32_random_r six times.
  Pcg32 rng(42);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t e : expected) EXPECT_EQ(rng.Next32(), e);
}

TEST(Pcg32Test, BelowScalesTheFullWordDown) {
  Pcg32 a(42), b(42);
  for (int n : {1, 2, 3, 7, 100, 1000}) {
    // b shares a's seed and draws one word per Below, so both stay in step; for n = 2 the result
    // is the word's top bit.
    std::uint64_t word = b.Next32();
    EXPECT_EQ(a.Below(n), static_cast<int>((word * n) >> 32)) << n;
  }
  Pcg32 c(5);
  for (int i = 0; i < 1000; ++i) {
    int v = c.Below(2);
    ASSERT_TRUE(v == 0 || v == 1);
  }
}

}  // namespace
}  // namespace miltea
