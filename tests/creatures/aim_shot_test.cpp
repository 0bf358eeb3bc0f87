// Aimed projectiles: 16 px per tick towards the target, in whole pixels.
#include "creatures/aim_shot.h"

#include <gtest/gtest.h>

namespace miltea {
namespace {

// A step is the offset to the target scaled to length 16, with x and y rounded separately. From
// (0, 0) to (64, 32) the distance is about 71.6, so the parts are 14.3 and 7.2, giving 14 and 7. A
// target equal to the start has no direction to scale, so its row pins the agreed answer, straight
// up.
TEST(AimShotTest, VelocityTowardsTheTarget) {
  struct Case {
    int sx, sy, tx, ty, dx, dy;
    const char* what;
  } cases[] = {
      {100, 100, 100, 200, 0, 16, "straight below"},
      {100, 200, 100, 100, 0, -16, "straight above"},
      {100, 100, 100, 100, 0, -16, "on the start itself: up"},
      {100, 100, 300, 100, 16, 0, "level to the right"},
      {300, 100, 100, 100, -16, 0, "level to the left"},
      {0, 0, 32, 32, 11, 11, "45 degrees down-right"},
      {32, 32, 0, 0, -11, -11, "45 degrees up-left"},
      {0, 32, 32, 0, 11, -11, "45 degrees up-right"},
      {32, 0, 0, 32, -11, 11, "45 degrees down-left"},
      {0, 0, 64, 32, 14, 7, "shallow"},
      {0, 0, 32, 64, 7, 14, "steep"},
      {0, 0, 96, 32, 15, 5, "slope 1/3"},
      {0, 0, 96, 64, 13, 9, "slope 2/3"},
      {0, 0, 128, 96, 13, 10, "slope 3/4: each part rounded, so longer than 16"},
      {0, 0, 1, 300, 0, 16, "almost straight below: the run rounds away"},
      {300, 0, 0, 1, -16, 0, "almost level: the rise rounds away"},
      {100, 100, -412, -200, -14, -8, "far off the play area"},
      {512, -70, 224, 256, -11, 12, "from a parked flyer"},
  };
  for (const Case& c : cases) {
    ShotVelocity v = AimShot(c.sx, c.sy, c.tx, c.ty);
    EXPECT_EQ(v.dx, c.dx) << c.what;
    EXPECT_EQ(v.dy, c.dy) << c.what;
  }
}

// The difference on each axis is 2^32 - 1, which a 32-bit int cannot hold. The result must still
// be the plain diagonal one: 16 / sqrt(2) is 11.3, rounded to 11.
TEST(AimShotTest, ExtremePositionsDoNotOverflow) {
  ShotVelocity v = AimShot(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  EXPECT_EQ(v.dx, 11);
  EXPECT_EQ(v.dy, 11);
}

}  // namespace
}  // namespace miltea
