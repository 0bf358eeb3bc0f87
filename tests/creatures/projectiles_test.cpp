// Each slot's projectile, tick by tick: where it moves, how long it lives,
// where it is put away when it ends, and what is drawn on each tick (the
// whole back buffer against one made by the expected copies).
#include <optional>
#include <string>
#include <vector>

#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

constexpr Pixel kGround = 0x00446688;

struct Cells {
  int w, h, cx, cy, mx, my;
};
constexpr Cells kPellet{8, 8, 355, 51, 771, 51};
constexpr Cells kBullet{22, 10, 327, 49, 742, 49};
constexpr Cells kFlame{17, 12, 362, 399, 776, 404};
constexpr Cells kGem{22, 22, 380, 394, 794, 399};
constexpr Cells kBall{22, 22, 248, 471, 794, 399};
constexpr Cells kBoltLeft{23, 26, 137, 472, 552, 472};
constexpr Cells kBoltRight{23, 26, 162, 472, 577, 472};

// What one tick should leave: the columns afterwards, and where the picture
// was drawn (none: not drawn, or drawn wholly off the screen).
struct After {
  int kind, x, y, life;
  std::optional<std::pair<int, int>> drawn_at;
};

class ProjectilesTest : public PlayFixture {
 protected:
  void SetUp() override { Start(); }

  CreatureSlot& Launch(int shot_kind, int life, int x, int y, int dx, int dy) {
    game().Cur = 6;
    CreatureSlot& c = game().Creatures[6];
    c = CreatureSlot{};  // an empty slot: the projectile flies on its own
    c.ShotKind = shot_kind;
    c.ShotLife = life;
    c.ShotX = x;
    c.ShotY = y;
    c.ShotDX = dx;
    c.ShotDY = dy;
    return c;
  }

  // Runs UpdateShot over a blank ground and checks the columns and the picture.
  void Step(const Cells& cells, const After& want, int tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    Picture& screen = game().Form1.Image1.picture;
    screen.FillRect(0, 0, 512, 384, kGround);
    game().UpdateShot();
    const CreatureSlot& c = game().Creatures[6];
    EXPECT_EQ(c.ShotKind, want.kind);
    EXPECT_EQ(c.ShotX, want.x);
    EXPECT_EQ(c.ShotY, want.y);
    EXPECT_EQ(c.ShotLife, want.life);
    Picture ref(512, 384, 0);
    ref.FillRect(0, 0, 512, 384, kGround);
    if (want.drawn_at) {
      const Picture& sheet = game().Form2.Image3.picture;
      auto [x, y] = *want.drawn_at;
      BitBlt(ref, x, y, cells.w, cells.h, sheet, cells.mx, cells.my, SRCAND);
      BitBlt(ref, x, y, cells.w, cells.h, sheet, cells.cx, cells.cy, SRCPAINT);
    }
    int wrong = 0;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) wrong += screen.At(x, y) != ref.At(x, y);
    EXPECT_EQ(wrong, 0) << "pixels differ from the expected picture";
  }
  void Steps(const Cells& cells, const std::vector<After>& ticks) {
    for (std::size_t i = 0; i < ticks.size(); ++i) Step(cells, ticks[i], static_cast<int>(i) + 1);
  }
};

TEST_F(ProjectilesTest, StraightPelletFliesNineTicksAndIsParked) {
  Launch(1, 9, 113, 213, 16, 0);
  for (int t = 1; t <= 8; ++t) Step(kPellet, {1, 113 + 16 * t, 213, 9 - t, {{113 + 16 * t, 213}}}, t);
  // Drawn once more on its last tick, 144 px from the launch, then put away.
  Step(kPellet, {0, -10, -10, 0, {{257, 213}}}, 9);
  Step(kPellet, {0, -10, -10, 0, std::nullopt}, 10);
}

TEST_F(ProjectilesTest, AimedPelletEndsBelowTheFloorWhereItIs) {
  Launch(1, 9, 200, 280, 4, 16);
  Steps(kPellet, {
                     {1, 204, 296, 8, {{204, 296}}},
                     {0, 208, 312, 7, {{208, 312}}},  // past 300: kept where it is
                     {0, 208, 312, 7, std::nullopt},
                 });
}

TEST_F(ProjectilesTest, SniperPelletEndsWhenItLeavesTheScreen) {
  Launch(2, 0, 400, 100, 16, 0);
  for (int t = 1; t <= 7; ++t) Step(kPellet, {2, 400 + 16 * t, 100, 0, {{400 + 16 * t, 100}}}, t);
  Step(kPellet, {0, -10, -10, 0, {{528, 100}}}, 8);  // x 512 still flies, 528 does not

  // Launched above the top, too slow to come in: drawn once, ended at once.
  Launch(2, 0, 300, -8, -3, 5);
  Steps(kPellet, {{0, -10, -10, 0, {{297, -3}}}, {0, -10, -10, 0, std::nullopt}});
}

TEST_F(ProjectilesTest, GiantFishBulletIsSeenOnElevenOfItsTwelveTicks) {
  Launch(3, 12, 300, 150, 99, 99);  // its velocity is not used
  for (int t = 1; t <= 11; ++t) Step(kBullet, {3, 300 - 16 * t, 150, 12 - t, {{300 - 16 * t, 150}}}, t);
  Step(kBullet, {0, -30, -30, 0, std::nullopt}, 12);
}

TEST_F(ProjectilesTest, FlameAndBallLiveTenTicks) {
  Launch(4, 10, 200, 120, -16, 0);
  for (int t = 1; t <= 9; ++t) Step(kFlame, {4, 200 - 16 * t, 120, 10 - t, {{200 - 16 * t, 120}}}, t);
  Step(kFlame, {0, -10, -10, 0, {{40, 120}}}, 10);

  // The ball tests its end before drawing: not drawn on its tenth tick.
  Launch(6, 10, 100, 230, 16, 0);
  for (int t = 1; t <= 9; ++t) Step(kBall, {6, 100 + 16 * t, 230, 10 - t, {{100 + 16 * t, 230}}}, t);
  Step(kBall, {0, -10, -10, 0, std::nullopt}, 10);
}

TEST_F(ProjectilesTest, GemBendsTowardsTheHerosHeight) {
  // Level with the hero: it keeps flying straight.
  game().HeroY = 150;
  CreatureSlot& c = Launch(5, 0, 400, 150, -16, 0);
  for (int t = 1; t <= 5; ++t) Step(kGem, {5, 400 - 16 * t, 150, 0, {{400 - 16 * t, 150}}}, t);
  EXPECT_EQ(c.ShotDY, 0);

  // The hero 40 px lower: it bends down, swings past his height and back.
  game().HeroY = 140;
  Launch(5, 0, 400, 100, -8, 0);
  const int ys[] = {100, 104, 112, 124, 140, 156, 168, 176, 180, 180, 176};
  const int dys[] = {4, 8, 12, 16, 16, 12, 8, 4, 0, -4, -8};
  for (int t = 1; t <= 11; ++t) {
    Step(kGem, {5, 400 - 8 * t, ys[t - 1], 0, {{400 - 8 * t, ys[t - 1]}}}, t);
    EXPECT_EQ(c.ShotDY, dys[t - 1]) << "tick " << t;
  }
}

TEST_F(ProjectilesTest, GemEndsWhereItLeavesItsArea) {
  game().HeroY = 400;
  Launch(5, 0, 100, 280, 0, 14);
  Step(kGem, {0, 100, 294, 0, {{100, 294}}}, 1);  // drawn (above 296), then ended below 290
  Launch(5, 0, 100, 285, 0, 12);
  Step(kGem, {0, 100, 297, 0, std::nullopt}, 1);  // too low to be drawn
  game().HeroY = 50;
  Launch(5, 0, -10, 50, -16, 0);
  Step(kGem, {0, -26, 50, 0, {{-26, 50}}}, 1);  // past the left edge: drawn, ended, kept
  Launch(5, 0, 500, 50, 16, 0);
  Step(kGem, {0, 516, 50, 0, {{516, 50}}}, 1);
}

TEST_F(ProjectilesTest, LightningFallsUntilBelowTheBossRoomFloor) {
  // ShotLife picks the picture: the boss's facing at the throw.
  Launch(7, 1, 240, 200, -5, 16);
  Steps(kBoltRight, {
                        {7, 235, 216, 1, {{235, 216}}},
                        {7, 230, 232, 1, {{230, 232}}},
                        {7, 225, 248, 1, {{225, 248}}},
                        {0, -30, -30, 1, std::nullopt},  // parked, then drawn off the screen
                    });
  // Thrown level, it never falls below 250 and flies on unseen for good.
  CreatureSlot& c = Launch(7, 0, 100, 150, -16, 0);
  Steps(kBoltLeft, {{7, 84, 150, 0, {{84, 150}}}, {7, 68, 150, 0, {{68, 150}}}});
  for (int t = 0; t < 100; ++t) game().UpdateShot();
  EXPECT_EQ(c.ShotKind, 7);
  EXPECT_EQ(c.ShotX, 68 - 1600);
}

TEST_F(ProjectilesTest, NoProjectileOrAnUnknownKindIsLeftAlone) {
  for (int kind : {0, 8, -1}) {
    SCOPED_TRACE("ShotKind " + std::to_string(kind));
    Launch(kind, 5, 100, 100, 16, 16);
    Step(kPellet, {kind, 100, 100, 5, std::nullopt}, 1);
  }
}

// In play a projectile belongs to its slot: an empty slot's pellet still moves
// and is drawn each tick.
TEST_F(ProjectilesTest, EmptySlotsProjectileFliesOnInPlay) {
  Game& g = game();
  g.Form2.Image2.picture.FillRect(0, 0, 512, 320, kGround);
  CreatureSlot& c = g.Creatures[9];
  c.ShotKind = 1;
  c.ShotLife = 9;
  c.ShotX = 29;
  c.ShotY = 45;
  c.ShotDX = 16;
  c.ShotDY = 0;
  Tick();
  EXPECT_EQ(c.Kind, 0);
  EXPECT_EQ(c.ShotKind, 1);
  EXPECT_EQ(c.ShotX, 45);
  EXPECT_EQ(c.ShotLife, 8);
  Picture ref(512, 384, 0);
  ref.FillRect(0, 0, 512, 320, kGround);
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(ref, 45, 45, 8, 8, sheet, 771, 51, SRCAND);
  BitBlt(ref, 45, 45, 8, 8, sheet, 355, 51, SRCPAINT);
  int wrong = 0;
  for (int y = 32; y < 64; ++y)
    for (int x = 32; x < 64; ++x) wrong += g.Form1.Image1.picture.At(x, y) != ref.At(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace miltea::testing
