// The bosses' and their minions' ticks, one kind at a time: where they go,
// when they fire, and exactly which random numbers each tick draws. The room
// is PlayFixture's, the hero standing at (224, 256).
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "creatures/random_draws.h"
#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

class BossBehaviourTest : public PlayFixture {
 protected:
  void SetUp() override { Start(); }

  // Bosses go to slot 0 by default, and the tests name another slot for a minion or the second
  // witch. Unlike Enemy, this takes no direction, so a test whose creature depends on Dir sets it
  // itself.
  CreatureSlot& Boss(int kind, int x, int y, int slot = 0) {
    CreatureSlot& c = Put(slot, kind, x, y);
    c.HP = 50;
    return c;
  }
  CreatureSlot& Slot(int slot = 0) { return game().Creatures[slot]; }
  int Update(int slot = 0) {
    Pcg32 before = game().Rng;
    game().Cur = slot;
    game().UpdateCreature();
    return DrawsBetween(before, game().Rng);
  }
  void NextDraws(const std::vector<std::pair<int, int>>& draws) { SeedForDraws(game(), draws); }
};

// ---- the wizard ------------------------------------------------------------

TEST_F(BossBehaviourTest, WizardJumpsEverySixteenTicksFacingTheHero) {
  CreatureSlot& w = Boss(28, 96, 256);
  NextDraws({{41, 30}});
  EXPECT_EQ(Update(), 1);
  // The draw from a range of 41 gives 64 + 8 * r, so the wizard lands between 64 and 384. From 96
  // he faces right toward the hero at 224 and keeps that facing after landing at 304 on the other
  // side; the next tick corrects it.
  EXPECT_EQ(w.X, 64 + 8 * 30);
  EXPECT_EQ(w.Phase, 15);
  EXPECT_EQ(w.Dir, 1) << "faced the hero from where it stood before the jump";
  // Phase counts down from 15 without a draw. Together with the landing tick that makes 16 ticks
  // in one place, and at 0 the next update jumps again.
  for (int t = 0; t < 15; ++t) EXPECT_EQ(Update(), 0);
  EXPECT_EQ(w.Phase, 0);
  EXPECT_EQ(w.X, 304) << "stood 16 ticks";
  EXPECT_EQ(w.Dir, 0);
  EXPECT_EQ(w.Y, 256);

  game().HeroX = 400;
  NextDraws({{41, 0}});
  Update();
  EXPECT_EQ(w.X, 64);
  EXPECT_EQ(w.Dir, 1);
}

TEST_F(BossBehaviourTest, WizardLandingNearTheHeroJumpsAgainNextTick) {
  struct Case {
    // The hero is at 224. Landing at 168 or 280, 56 px away, counts as near and leaves phase 0;
    // 160 and 288 are 64 px away and get the full wait. The second update confirms it: it draws a
    // new place exactly when the phase was 0.
    int r, phase;
  } cases[] = {{12, 15}, {13, 0}, {20, 0}, {27, 0}, {28, 15}};  // X 160, 168, 224, 280, 288
  for (auto c : cases) {
    CreatureSlot& w = Boss(28, 0, 256);
    NextDraws({{41, c.r}});
    Update();
    EXPECT_EQ(w.Phase, c.phase) << "X " << w.X;
    EXPECT_EQ(Update(), c.phase == 0 ? 1 : 0) << "X " << 64 + 8 * c.r;
  }
}

// ---- the winged cat --------------------------------------------------------

TEST_F(BossBehaviourTest, WingedCatFliesOneHeadingForEightTicksWithinItsBounds) {
  CreatureSlot& cat = Boss(29, 256, 128);
  NextDraws({{8, 3}});  // down-right
  EXPECT_EQ(Update(), 1);
  // The cat does not shoot, and its ShotY column holds the heading instead. Headings run clockwise
  // from 0 for up, so 3 is down-right.
  EXPECT_EQ(cat.ShotY, 3);
  EXPECT_EQ(cat.Phase, 7);
  EXPECT_EQ(cat.X, 264);
  EXPECT_EQ(cat.Y, 136);
  EXPECT_EQ(cat.Frame, 1);
  EXPECT_EQ(cat.Dir, 1) << "right of the hero";
  for (int t = 0; t < 7; ++t) EXPECT_EQ(Update(), 0);
  EXPECT_EQ(cat.X, 320);
  // Frame goes round 0, 1, 2 with each tick, so eight ticks leave it at 2.
  EXPECT_EQ(cat.Frame, 8 % 3);
  EXPECT_EQ(cat.ShotKind, 0) << "it never fires";

  // Each axis stops at its own bound.
  struct Case {
    // The bounds are 32 to 448 across and 32 to 256 down. A diagonal heading against one of them
    // slides along it: heading 5 at x 32 leaves x alone and still moves y from 100 to 108.
    int heading, x, y, x_after, y_after;
  } cases[] = {
      {0, 100, 40, 100, 32},  {0, 100, 32, 100, 32},  {4, 100, 248, 100, 256}, {4, 100, 256, 100, 256},
      {2, 440, 100, 448, 100}, {2, 448, 100, 448, 100}, {6, 40, 100, 32, 100},  {6, 32, 100, 32, 100},
      {1, 448, 32, 448, 32},  {5, 32, 100, 32, 108},  {7, 200, 32, 192, 32},   {3, 448, 248, 448, 256},
  };
  for (auto c : cases) {
    CreatureSlot& k = Boss(29, c.x, c.y);
    // A phase above 0 means the heading is still running, so the update uses the one set here and
    // draws none.
    k.Phase = 4;
    k.ShotY = c.heading;
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(k.X, c.x_after) << "heading " << c.heading;
    EXPECT_EQ(k.Y, c.y_after) << "heading " << c.heading;
  }
}

// ---- the giant fish --------------------------------------------------------

TEST_F(BossBehaviourTest, GiantFishPatrolsAndFiresItsBullet) {
  CreatureSlot& fish = Boss(30, 416, 128);
  fish.Dir = 0;
  std::vector<int> ys;
  fish.ShotKind = 3;  // one in flight: no chance drawn
  for (int t = 0; t < 32; ++t) {
    EXPECT_EQ(Update(), 0);
    ys.push_back(fish.Y);
  }
  for (int y : ys) {
    EXPECT_GE(y, 104);
    EXPECT_LE(y, 232);
  }
  // Dir 0 swims down at 8 px a tick. From 128 the lower end, 232, is 13 ticks away, and the 128 px
  // back up to 104 take 16 more, so the lowest and highest points fall on indices 12 and 28.
  EXPECT_EQ(ys[12], 232);
  EXPECT_EQ(ys[28], 104);

  fish.ShotKind = 0;
  fish.Y = 128;
  fish.Dir = 1;
  NextDraws({{20, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(fish.Y, 120);
  EXPECT_EQ(fish.ShotKind, 3);
  EXPECT_EQ(fish.ShotX, 416);
  EXPECT_EQ(fish.ShotY, 144);
  EXPECT_EQ(fish.ShotLife, 12);
  EXPECT_EQ(fish.X, 416);
}

// ---- the witches -----------------------------------------------------------

TEST_F(BossBehaviourTest, WitchBouncesOffTheSidesFirstThenTopAndBottom) {
  // Headings run clockwise: 0 up-left, 1 up-right, 2 down-right, 3 down-left. A tick moves 16 px
  // across and 8 down or up. The move is made with the old heading and the bounce changes Frame
  // afterwards, so the new heading counts from the next tick. A side swaps 0 with 1 and 2 with 3;
  // top and bottom swap 0 with 3 and 1 with 2.
  struct Case {
    int heading, x, y, x_after, y_after, dir, heading_after;
    const char* what;
  } cases[] = {
      {2, 96, 96, 112, 104, 1, 2, "free flight"},
      {0, 40, 100, 24, 92, 0, 1, "left side, heading up-left"},
      {3, 40, 100, 24, 108, 0, 2, "left side, heading down-left"},
      {1, 416, 100, 432, 92, 1, 0, "right side, heading up-right"},
      {2, 416, 100, 432, 108, 1, 3, "right side, heading down-right"},
      {0, 200, 36, 184, 28, 0, 3, "top, heading up-left"},
      {1, 200, 36, 216, 28, 1, 2, "top, heading up-right"},
      {2, 200, 244, 216, 252, 1, 1, "bottom, heading down-right"},
      {3, 200, 244, 184, 252, 0, 0, "bottom, heading down-left"},
      {0, 40, 36, 24, 28, 0, 2, "top-left corner: side gives 1, top turns 1 into 2"},
      {2, 416, 244, 432, 252, 1, 0, "bottom-right corner: side gives 3, bottom turns 3 into 0"},
  };
  for (const Case& c : cases) {
    CreatureSlot& w = Boss(31, c.x, c.y);
    w.Frame = c.heading;
    // A flame already in flight keeps the chance from being drawn, so the bounce can be checked
    // with no draws at all.
    w.ShotKind = 4;
    EXPECT_EQ(Update(), 0) << c.what;
    EXPECT_EQ(w.X, c.x_after) << c.what;
    EXPECT_EQ(w.Y, c.y_after) << c.what;
    EXPECT_EQ(w.Dir, c.dir) << c.what;
    EXPECT_EQ(w.Frame, c.heading_after) << c.what;
  }
}

TEST_F(BossBehaviourTest, WitchThrowsAFlameOrAGemTheWaySheFlies) {
  for (auto [kind_draw, shot_kind] : {std::pair{0, 4}, {1, 5}}) {
    CreatureSlot& w = Boss(32, 360, 96, 1);
    w.Frame = 0;
    // The first draw is the chance of a throw; once it hits, the second picks the kind, 0 for shot
    // kind 4 and 1 for 5.
    NextDraws({{10, 0}, {2, kind_draw}});
    EXPECT_EQ(Update(1), 2);
    EXPECT_EQ(w.ShotKind, shot_kind);
    EXPECT_EQ(w.ShotDX, -16);
    EXPECT_EQ(w.ShotDY, 0);
    EXPECT_EQ(w.ShotLife, 10);
    // The throw comes after her move: from (360, 96), heading 0 takes her to (344, 88), and the
    // offsets 18 and 14 are added to that. The shot flies level although she is climbing.
    EXPECT_EQ(w.ShotX, 344 + 18);
    EXPECT_EQ(w.ShotY, 88 + 14);
  }
  CreatureSlot& w = Boss(31, 96, 96);
  w.Frame = 2;
  NextDraws({{10, kAny}});
  EXPECT_EQ(Update(), 1) << "a missed chance draws no kind";
  EXPECT_EQ(w.ShotKind, 0);
}

// ---- the cloud girl --------------------------------------------------------

TEST_F(BossBehaviourTest, CloudGirlsCycleIs163Ticks) {
  CreatureSlot& girl = Boss(70, 224, 192);
  girl.ShotKind = 7;  // a bolt gone astray: she throws nothing more, draws nothing
  std::vector<int> ys;
  for (int t = 0; t < 2 * 163; ++t) {
    EXPECT_EQ(Update(), 0);
    ys.push_back(girl.Y);
  }
  auto count = [&](int from, int y) {
    int n = 0;
    for (int t = from; t < from + 163; ++t) n += ys[t] == y;
    return n;
  };
  // The cycle adds up as 15 ticks on the way up, 101 at the top, 15 on the way down and 32 at the
  // bottom, 163 in all. Climbing from 192 to 64 is 128 px at 8 px a tick, so the sixteenth tick is
  // the first spent at 64.
  EXPECT_EQ(count(0, 64), 101);
  EXPECT_EQ(count(0, 192), 32);
  EXPECT_EQ(ys[0], 184);
  EXPECT_EQ(ys[15], 64) << "15 ticks climbing, then at the top";
  EXPECT_EQ(ys[163], 184) << "the same again";
  for (int t = 0; t < 163; ++t) EXPECT_EQ(ys[t], ys[t + 163]) << t;
  EXPECT_EQ(girl.X, 224) << "the hero stood straight below";
}

TEST_F(BossBehaviourTest, CloudGirlFollowsTheHeroAloftAndThrowsByHerHeight) {
  CreatureSlot& girl = Boss(70, 100, 64);
  girl.Phase = 1;
  girl.ShotKind = 7;
  Update();
  EXPECT_EQ(girl.X, 104);
  EXPECT_EQ(girl.Dir, 1);
  EXPECT_EQ(girl.Phase, 2);

  // Lightning, aimed from her corner, its picture her facing.
  girl.ShotKind = 0;
  girl.X = 224;
  girl.Y = 64;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(girl.Dir, 0);
  EXPECT_EQ(girl.ShotKind, 7);
  EXPECT_EQ(girl.ShotLife, 0);
  EXPECT_EQ(girl.ShotX, 237);
  EXPECT_EQ(girl.ShotY, 77);
  EXPECT_EQ(girl.ShotDX, 0);
  EXPECT_EQ(girl.ShotDY, 16);

  // A ball along the floor, low down.
  girl.ShotKind = 0;
  girl.X = 96;
  girl.Y = 192;
  // At y 192 the same hit gives a ball. It starts 13 px from her corner and goes level toward the
  // hero, who is to her right, where lightning would be aimed at him.
  girl.Phase = 110;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(girl.ShotKind, 6);
  EXPECT_EQ(girl.ShotDX, 16);
  EXPECT_EQ(girl.ShotDY, 0);
  EXPECT_EQ(girl.ShotLife, 10);
  EXPECT_EQ(girl.ShotX, 109);
  EXPECT_EQ(girl.ShotY, 205);

  // Between the two heights the chance is drawn and nothing is thrown.
  girl.ShotKind = 0;
  girl.Y = 120;
  girl.Phase = 100;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(girl.Y, 128);
  EXPECT_EQ(girl.ShotKind, 0);
}

// ---- the minions -----------------------------------------------------------

TEST_F(BossBehaviourTest, EdgeSniperFiresFromTheTopOrTheFarSide) {
  CreatureSlot& s = Boss(61, 32, 64, 3);
  // The first draw chooses between the top and the side, the second the place along it: from the
  // top an x in a range of 512 at y -8, from the side a y in a range of 300.
  NextDraws({{2, 0}, {512, 224}});
  EXPECT_EQ(Update(3), 2);
  EXPECT_EQ(s.ShotKind, 2);
  EXPECT_EQ(s.ShotLife, 9);
  EXPECT_EQ(s.ShotX, 224);
  EXPECT_EQ(s.ShotY, -8);
  EXPECT_EQ(s.ShotDX, 0) << "straight above the hero";
  EXPECT_EQ(s.ShotDY, 16);
  EXPECT_EQ(Update(3), 0) << "not again while it flies";

  // The side is the one away from the hero: at 224 the shot comes from 512 and flies left, at 257
  // it comes from -8 and flies right. A start at y 272 is 256 + 16, so the aim has no rise.
  for (auto [hero_x, from_x, dx] : {std::tuple{224, 512, -16}, {257, -8, 16}}) {
    s.ShotKind = 0;
    game().HeroX = hero_x;
    NextDraws({{2, 1}, {300, 272}});
    EXPECT_EQ(Update(3), 2);
    EXPECT_EQ(s.ShotX, from_x);
    EXPECT_EQ(s.ShotY, 272);
    EXPECT_EQ(s.ShotDX, dx) << "level with the hero's middle";
    EXPECT_EQ(s.ShotDY, 0);
  }
  EXPECT_EQ(s.X, 32);
  EXPECT_EQ(s.Y, 64);
}

TEST_F(BossBehaviourTest, FlyingFishLeavesAtOneEdgeAndComesBackAtTheOther) {
  CreatureSlot& f = Boss(62, 0, 96, 1);
  f.Dir = 0;
  EXPECT_EQ(Update(1), 0);
  EXPECT_EQ(f.X, 512) << "the first tick places it";
  EXPECT_EQ(f.Phase, 1);
  int ticks = 0;
  while (f.Phase == 1 && ticks < 200) {
    Update(1);
    ++ticks;
  }
  EXPECT_EQ(f.X, -40);
  // From 512 to -40 are 552 px, 69 ticks at 8 px. The flight ends at -40, the first place beyond
  // -32, and the update after that puts the fish back at its starting edge in the same lane.
  EXPECT_EQ(ticks, 69);
  Update(1);
  EXPECT_EQ(f.X, 512);
  EXPECT_EQ(f.Y, 96);
  EXPECT_EQ(f.Dir, 0);
  EXPECT_EQ(f.Frame, 0);

  CreatureSlot& other = Boss(62, 0, 128, 2);
  other.Dir = 1;
  Update(2);
  EXPECT_EQ(other.X, -32);
  Update(2);
  EXPECT_EQ(other.X, -24);
}

TEST_F(BossBehaviourTest, SpikyBallRollsBetweenTheEdges) {
  CreatureSlot& b = Boss(69, 64, 192, 1);
  b.Dir = 0;  // rolls right
  std::vector<int> xs;
  for (int t = 0; t < 64; ++t) {
    EXPECT_EQ(Update(1), 0);
    xs.push_back(b.X);
  }
  for (int x : xs) {
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 480);
  }
  // At 16 px a tick the ball needs 26 ticks for the 416 px from 64 to 480 and 30 for the way back
  // to 0, so the turns show at indices 26 and 56. The 64 ticks cover both.
  EXPECT_EQ(xs[25], 480);
  EXPECT_EQ(xs[26], 464);
  EXPECT_EQ(xs[55], 0);
  EXPECT_EQ(xs[56], 16);
  EXPECT_EQ(b.Y, 192);
}

}  // namespace
}  // namespace miltea::testing
