// The sword's swing and the flight of the Fire and Light swords' shots.
#include <algorithm>

#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

using SwordTest = PlayFixture;

// Searches the whole list, so other sounds in the same tick do not matter.
bool Has(const std::vector<std::string>& sounds, const std::string& s) {
  return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
}

// A held key cannot keep the sword out: each swing is followed by a tick at 0, then a new swing.
// The sound comes only on the ticks that start one.
TEST_F(SwordTest, HeldKeySwingsOnEverySecondTick) {
  Start({"X", "X", "X", "X", "X", "-", "X"});
  game().SwordNo = 1;
  int expected[] = {1, 0, 1, 0, 1, 0, 1};
  for (int t = 0; t < 7; ++t) {
    std::string line = Tick();
    EXPECT_EQ(game().SwordSwing, expected[t]) << "tick " << t + 1;
    EXPECT_EQ(Has(Sounds(line), "oto3 Play"), expected[t] == 1) << "tick " << t + 1;
  }
  EXPECT_EQ(game().HeroShots[0].Dir, 0);  // the Earth sword throws nothing
}

// Facing 2 is climbing, which blocks the swing even with a sword that throws shots. The tick must
// also be silent and launch nothing.
TEST_F(SwordTest, NoSwingWithoutASwordOrWhileClimbing) {
  struct Case {
    int sword, facing;
  } cases[] = {{0, 0}, {0, 1}, {2, 2}};
  for (const Case& c : cases) {
    Start({"X"});
    game().SwordNo = c.sword;
    game().Facing = c.facing;
    std::string line = Tick();
    EXPECT_EQ(game().SwordSwing, 0) << c.sword << "," << c.facing;
    EXPECT_TRUE(Sounds(line).empty()) << c.sword << "," << c.facing;
    EXPECT_EQ(game().HeroShots[0].Dir, 0);
  }
}

// Launch is 39 pixels right of HeroX or 14 left of it: 64 + 39 = 103, 448 - 14 = 434. The shot
// moves in its launch tick too, so it is first seen at 119. The fire ball ends after 7 steps; a
// ring flies on to the room's edge, from 103 to 503 in 25 ticks, where another step would give
// 519, past the width of 512.
TEST_F(SwordTest, ShotsStartAtTheBladeAndFlyUntilTheyEnd) {
  struct Case {
    const char* what;
    int sword, facing, hero_x;
    int x0, y0, dx;
    int last_alive_tick;  // after this tick the shot still flies; after the next it has ended
  } cases[] = {
      {"fire ball right", 2, 0, 64, 103, 273, 16, 7},
      {"fire ball left", 2, 1, 448, 434, 273, -16, 7},
      {"light ring right", 3, 0, 64, 103, 270, 16, 25},
      {"light ring left", 3, 1, 448, 434, 270, -16, 27},
  };
  for (const Case& c : cases) {
    Start({"X"});
    game().SwordNo = c.sword;
    game().Facing = c.facing;
    game().HeroX = c.hero_x;
    for (int t = 1; t <= c.last_alive_tick + 1; ++t) {
      Tick();
      const HeroShot& shot = game().HeroShots[0];
      if (t <= c.last_alive_tick) {
        ASSERT_EQ(shot.Dir, c.facing + 1) << c.what << " tick " << t;
        EXPECT_EQ(shot.X, c.x0 + t * c.dx) << c.what << " tick " << t;  // drawn, then moved on
        EXPECT_EQ(shot.Y, c.y0) << c.what;
      } else {
        EXPECT_EQ(shot.Dir, 0) << c.what << " tick " << t;
      }
    }
    // One swing launches one shot, so the next slot has moved on by just one.
    EXPECT_EQ(game().NextShot, 1) << c.what;
  }
}

// The first swing fills slot 16 and wraps the index to 0; the second, on tick 3, fills slot 0. The
// first ring is still flying then, so both slots are in use.
TEST_F(SwordTest, ShotsTakeTheSlotsInTurnAndWrapAfterSlot16) {
  Start({"X", "-", "X"});
  game().SwordNo = 3;
  game().NextShot = 16;
  Ticks(3);
  EXPECT_EQ(game().HeroShots[16].Dir, 1);
  EXPECT_EQ(game().HeroShots[0].Dir, 1);
  EXPECT_EQ(game().NextShot, 1);
}

TEST_F(SwordTest, FireBallHitsFrom16To112PixelsOnAndLightRingsAcrossTheRoom) {
  // The enemy's region for shots starts 8 pixels left of it: put that edge
  // just short of the distance.
  struct Case {
    int sword, distance;
    int hit_tick;  // 0: never
  } cases[] = {{2, 16, 1}, {2, 112, 7}, {2, 128, 0}, {3, 384, 24}};
  for (const Case& c : cases) {
    Start({"X"});
    game().SwordNo = c.sword;
    game().HeroX = 64;
    const int launch_x = 64 + 39;
    // The region's left edge lands at launch_x + distance - 1. For distance 112 that is 214, which
    // the shot passes on tick 7 at 215. Distance 128 would need an eighth step, which the fire
    // ball does not have; a ring covers 384 in 24.
    Put(4, 38, launch_x + c.distance + 7, 256);
    int hit_at = 0;
    for (int t = 1; t <= 30 && hit_at == 0; ++t) {
      // Reset before every tick, so that a 4 afterwards can only come from a hit on slot 4 in that
      // tick.
      game().Cur = -1;
      Tick();
      if (game().Cur == 4) hit_at = t;
    }
    EXPECT_EQ(hit_at, c.hit_tick) << "sword " << c.sword << ", " << c.distance << " px";
    if (c.hit_tick > 0) {
      EXPECT_EQ(game().HeroShots[0].Dir, 0) << "spent on the hit";
    }
  }
}

}  // namespace
}  // namespace miltea::testing
