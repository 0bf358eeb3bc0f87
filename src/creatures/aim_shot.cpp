#include "creatures/aim_shot.h"

#include <cmath>
#include <cstdlib>

namespace miltea {

namespace {

// Nearest whole number, halves to the even one (the rounding of the game's
// floating-point conversion), whatever rounding mode the machine is in.
std::int32_t RoundHalfEven(double v) {
  double whole = std::floor(v);
  double rest = v - whole;
  if (rest > 0.5) whole += 1.0;
  else if (rest == 0.5 && std::fmod(whole, 2.0) != 0.0) whole += 1.0;
  return static_cast<std::int32_t>(whole);
}

}  // namespace

ShotVelocity AimShot(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty) {
  ShotVelocity v;
  if (sx == tx) {
    v.dx = 0;
    v.dy = sy < ty ? 16 : -16;
    return v;
  }
  // Differences in 64 bits: positions far off the play area must not overflow.
  double run = static_cast<double>(std::llabs(static_cast<long long>(tx) - sx));
  double rise = static_cast<double>(std::llabs(static_cast<long long>(ty) - sy));
  double s = rise / run;
  if (s == 0.0) {
    v.dy = 0;
    v.dx = sx < tx ? 16 : -16;
    return v;
  }
  std::int32_t vx = RoundHalfEven(16.0 / std::sqrt(s * s + 1.0));
  std::int32_t vy = RoundHalfEven(16.0 / std::sqrt((1.0 / s) * (1.0 / s) + 1.0));
  v.dx = sx < tx ? vx : -vx;
  v.dy = sy < ty ? vy : -vy;
  return v;
}

}  // namespace miltea
