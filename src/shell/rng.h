// The game's one random generator: PCG32 (O'Neill), stream 54.
#pragma once

#include <cstdint>

namespace miltea {

class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the full period of 2^64; stream 54 gives 109.
    inc_ = (kStream << 1u) | 1u;
    Next32();
    state_ += seed;
    Next32();
  }

  std::uint32_t Next32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
  }

  // A uniform random integer 0..n-1.
  int Below(int n) {
    // Scales the draw by n / 2^32: for n = 3, a draw of 2^31 gives 1. n must not be negative.
    return static_cast<int>((static_cast<std::uint64_t>(Next32()) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  static constexpr std::uint64_t kStream = 54;
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace miltea
