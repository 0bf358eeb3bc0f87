// The velocity of an aimed projectile: length 16 towards a target, whole
// pixels per tick. Enemies and bosses aim at the hero with it.
#pragma once

#include <cstdint>

namespace miltea {

struct ShotVelocity {
  std::int32_t dx = 0, dy = 0;
};

// From the start (sx, sy) towards the target (tx, ty). Straight along an axis
// the speed is exactly 16; otherwise each component is 16 scaled by the slope
// and rounded to the nearest whole pixel, halves to the even one, so a target
// at 45 degrees gives (11, 11) in its signs. A target on the start itself
// gives (0, -16).
ShotVelocity AimShot(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty);

}  // namespace miltea
