// Hits between the hero and the creature slots, the short invulnerability
// after a hurt, and the hit-point bar.
#include "hero/play_fixture.h"
#include "hero/play_steps.h"

namespace miltea::testing {
namespace {

using HeroDamageTest = PlayFixture;

constexpr int kX = 200, kY = 160;  // where the creature stands

// Which of the three tests inside TestHits a case aims at. The setup keeps the others quiet: for a
// shot the hero is parked at the origin, and for the sword HurtTimer is already running.
enum class Probe { Body, Shot, Sword };

// Most bounds are pinned by a pair of cases, the last offset that hits and the first that misses:
// for kind 38 the body hits at dx 23 and misses at 24. A change to a region in TestHits should
// move both halves of its pair.
TEST_F(HeroDamageTest, RegionsOfBodyShotAndSwordByKind) {
  // (dx, dy): the hero's corner (body, sword) or the shot's corner relative to
  // the creature's; every bound is strict.
  struct Case {
    int kind;
    Probe test;
    int dx, dy;
    // 0 looks right and 1 looks left, which mirrors the sword's reach: with 0 the hero strikes
    // from 43 pixels left of the creature, with 1 from 43 pixels right of it.
    int facing;
    bool hits;
  } cases[] = {
      // an ordinary enemy
      {38, Probe::Body, 23, 0, 0, true},   {38, Probe::Body, 24, 0, 0, false},
      {38, Probe::Body, -23, 0, 0, true},  {38, Probe::Body, -24, 0, 0, false},
      {38, Probe::Body, 0, 23, 0, true},   {38, Probe::Body, 0, -24, 0, false},
      {38, Probe::Shot, 39, 0, 0, true},   {38, Probe::Shot, 40, 0, 0, false},
      {38, Probe::Shot, -7, 0, 0, true},   {38, Probe::Shot, -8, 0, 0, false},
      {38, Probe::Shot, 0, 39, 0, true},   {38, Probe::Shot, 0, 40, 0, false},
      {38, Probe::Sword, 0, 31, 0, true},  {38, Probe::Sword, 0, 32, 0, false},
      {38, Probe::Sword, 0, -31, 0, true}, {38, Probe::Sword, 0, -32, 0, false},
      {28, Probe::Body, 23, 23, 0, true},  {99, Probe::Shot, 39, 39, 0, true},
      // the sword reaches 44 pixels ahead; a creature at HeroX either way
      {38, Probe::Sword, 0, 0, 1, true},   {38, Probe::Sword, -43, 0, 0, true},
      {38, Probe::Sword, -44, 0, 0, false}, {38, Probe::Sword, 8, 0, 0, false},
      {38, Probe::Sword, 43, 0, 1, true},  {38, Probe::Sword, 44, 0, 1, false},
      {38, Probe::Sword, -8, 0, 1, false},
      // the winged cat
      {29, Probe::Body, -39, 0, 0, false}, {29, Probe::Body, 39, 0, 0, true},
      {29, Probe::Body, 40, 0, 0, false},  {29, Probe::Shot, 55, 0, 0, true},
      {29, Probe::Shot, 56, 0, 0, false},  {29, Probe::Sword, 0, 31, 0, true},
      {29, Probe::Sword, 0, 32, 0, false},
      // the giant fish
      {30, Probe::Body, 55, 39, 0, true},  {30, Probe::Body, 56, 0, 0, false},
      {30, Probe::Body, 0, 40, 0, false},  {30, Probe::Shot, 55, 55, 0, true},
      {30, Probe::Shot, 0, 56, 0, false},  {30, Probe::Sword, 0, 47, 0, true},
      {30, Probe::Sword, 0, 48, 0, false},
      // the witches
      {31, Probe::Body, 47, 33, 0, true},  {32, Probe::Body, 0, 34, 0, false},
      {32, Probe::Body, 48, 0, 0, false},  {31, Probe::Shot, 47, 49, 0, true},
      {32, Probe::Shot, 48, 0, 0, false},  {31, Probe::Shot, 0, 50, 0, false},
      {32, Probe::Sword, 0, 47, 0, true},  {31, Probe::Sword, 0, 48, 0, false},
      // characters and items are never hit and never hurt
      {3, Probe::Body, 0, 0, 0, false},    {3, Probe::Shot, 0, 0, 0, false},
      {24, Probe::Sword, 0, 0, 0, false},  {25, Probe::Body, 0, 0, 0, false},
      {100, Probe::Shot, 0, 0, 0, false},  {0, Probe::Body, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh game, because a hit lowers HeroHP, starts HurtTimer and spends the
    // shot, and all three would leak into the next case.
    Start();
    Game& g = game();
    Put(3, c.kind, kX, kY);
    g.Facing = c.facing;
    // TestHits puts the slot of a struck creature into Cur, so -1, which is no slot, tells a miss
    // from a blow on slot 3.
    g.Cur = -1;
    if (c.test == Probe::Shot) {
      g.HeroX = 0;  // far from the creature's body
      g.HeroY = 0;
      g.HeroShots[5] = HeroShot{kX + c.dx, kY + c.dy, 1, 1};
    } else {
      g.HeroX = kX + c.dx;
      g.HeroY = kY + c.dy;
      g.SwordSwing = c.test == Probe::Sword ? 1 : 0;
      if (c.test == Probe::Sword) g.HurtTimer = 5;  // keep the body out of it
    }
    hero::TestHits(g, 3);
    std::string what = "kind " + std::to_string(c.kind) + " at " + std::to_string(c.dx) + "," +
                       std::to_string(c.dy) + " facing " + std::to_string(c.facing);
    if (c.test == Probe::Body) {
      // A touch costs one of the 16 starting points. HurtTimer still reads its full 10 below
      // because TestHits does not count it down; a whole tick would leave 9.
      EXPECT_EQ(g.HeroHP, c.hits ? 15 : 16) << "body, " << what;
      EXPECT_EQ(g.HurtTimer, c.hits ? 10 : 0) << "body, " << what;
    } else {
      EXPECT_EQ(g.Cur, c.hits ? 3 : -1) << (c.test == Probe::Shot ? "shot, " : "sword, ") << what;
    }
    if (c.test == Probe::Shot) {
      EXPECT_EQ(g.HeroShots[5].Dir, c.hits ? 0 : 1) << "shot spent, " << what;
    }
  }
}

// The offsets run from the hero's corner to the projectile's, and on both axes -7 to 39 hit while
// -8 and 40 miss. A damage of 0 marks a miss, for which the checks below expect nothing to change.
TEST_F(HeroDamageTest, ProjectilesHurtByTheirKindInsideTheHerosReach) {
  struct Case {
    int shot_kind, dx, dy, damage;
  } cases[] = {
      {1, 0, 0, 1},   {2, 0, 0, 1},   {3, 0, 0, 5},   {4, 0, 0, 4},   {5, 0, 0, 2},
      {6, 0, 0, 3},   {7, 0, 0, 5},   {9, 0, 0, 1},   {1, -7, 0, 1},  {1, -8, 0, 0},
      {1, 39, 0, 1},  {1, 40, 0, 0},  {1, 0, -7, 1},  {1, 0, -8, 0},  {1, 0, 39, 1},
      {1, 0, 40, 0},
  };
  for (const Case& c : cases) {
    Start();
    Game& g = game();
    CreatureSlot& slot = g.Creatures[7];  // an empty slot: its projectile flies on
    slot.ShotKind = c.shot_kind;
    slot.ShotX = g.HeroX + c.dx;
    slot.ShotY = g.HeroY + c.dy;
    // Empties the log, so that the comparison below sees just what TestHits plays.
    TakeSounds();
    hero::TestHits(g, 7);
    std::string what = "kind " + std::to_string(c.shot_kind) + " at " + std::to_string(c.dx) + "," +
                       std::to_string(c.dy);
    EXPECT_EQ(g.HeroHP, 16 - c.damage) << what;
    // A projectile that hits is used up, its kind going to 0; one that misses keeps its kind and
    // flies on.
    EXPECT_EQ(slot.ShotKind, c.damage > 0 ? 0 : c.shot_kind) << what;
    EXPECT_EQ(g.HurtTimer, c.damage > 0 ? 10 : 0) << what;
    EXPECT_EQ(TakeSounds(), c.damage > 0 ? (std::vector<std::string>{"oto3 Stop", "oto6 Play"})
                                         : std::vector<std::string>{})
        << what;
  }
}

// A projectile that hurts the hero ends the test of its slot, so the creature behind it is neither
// struck by sword or shot nor adds its own touch. The second pass, without the projectile, shows
// that the same blows do land.
TEST_F(HeroDamageTest, AProjectileHitSparesItsCreatureThatTick) {
  for (bool projectile : {true, false}) {
    Start();
    Game& g = game();
    CreatureSlot& enemy = Put(2, 38, g.HeroX, g.HeroY);
    if (projectile) {
      enemy.ShotKind = 2;
      enemy.ShotX = g.HeroX + 10;
      enemy.ShotY = g.HeroY + 10;
    }
    g.SwordSwing = 1;
    g.HeroShots[0] = HeroShot{g.HeroX + 2, g.HeroY + 2, 1, 1};
    g.Cur = -1;
    hero::TestHits(g, 2);
    // HeroHP is 15 in both passes and cannot tell them apart; the shot's Dir and Cur below do.
    EXPECT_EQ(g.HeroHP, 15) << projectile;  // by the projectile, or by the body after the blows
    EXPECT_EQ(g.HeroShots[0].Dir, projectile ? 1 : 0) << projectile;
    EXPECT_EQ(g.Cur, projectile ? -1 : 2) << projectile;
  }
}

// The hit on tick 1 sets HurtTimer to 10 and the same tick counts it down to 9. It reaches 0 at
// the end of tick 10, so the standing creature hurts again on tick 11 and then on tick 21.
TEST_F(HeroDamageTest, HurtOnceThenSafeForNineTicks) {
  Start();
  Game& g = game();
  Put(0, 38, g.HeroX, g.HeroY);  // stands on the hero and never moves
  std::vector<int> hp;
  for (int t = 1; t <= 21; ++t) {
    Tick();
    hp.push_back(g.HeroHP);
    if (t == 1) {
      EXPECT_EQ(g.HurtTimer, 9);
    }
  }
  for (int t = 1; t <= 21; ++t) {
    int expected = t < 11 ? 15 : t < 21 ? 14 : 13;
    EXPECT_EQ(hp[t - 1], expected) << "tick " << t;
  }
}

// The first half has two creatures on one spot and a single shot inside both, the second half has
// one creature under several blows at once.
TEST_F(HeroDamageTest, AShotHitsOnlyTheLowestSlotButEveryBlowCounts) {
  Start();
  Game& g = game();
  Put(2, 38, 300, 100);
  Put(5, 38, 300, 100);
  g.HeroShots[9] = HeroShot{310, 110, 1, 1};
  g.Cur = -1;
  // The slot tested first spends the shot, and the later call finds Dir 0 and leaves Cur at 2.
  // Swapping these two calls would give the hit to slot 5.
  hero::TestHits(g, 2);
  hero::TestHits(g, 5);
  EXPECT_EQ(g.Cur, 2);
  EXPECT_EQ(g.HeroShots[9].Dir, 0);

  // Three shots and the sword on one creature: every one strikes it.
  Start();
  // The hero starts at (224, 256) looking right, 26 pixels left of this creature: within the
  // sword's 44 but outside the body's 24, so the touch plays no part.
  Put(4, 38, 250, 256);
  game().SwordSwing = 1;
  for (int j : {0, 7, 16}) game().HeroShots[j] = HeroShot{252 + j, 260, 1, 2};
  game().HeroShots[3] = HeroShot{100, 100, 1, 1};  // elsewhere
  game().Cur = -1;
  hero::TestHits(game(), 4);
  EXPECT_EQ(game().Cur, 4);
  for (int j : {0, 7, 16}) EXPECT_EQ(game().HeroShots[j].Dir, 0) << j;
  EXPECT_EQ(game().HeroShots[3].Dir, 1);
}

// DrawHitPointBar also writes HeroHP: a value below 0 is raised to 0 before the segments are
// drawn, which the -2 case checks.
TEST_F(HeroDamageTest, HitPointBarShowsLostPointsInRedFromTheRight) {
  struct Case {
    int hp, shown;
  } cases[] = {{16, 16}, {10, 10}, {1, 1}, {0, 0}, {-2, 0}};
  for (const Case& c : cases) {
    Start();
    Game& g = game();
    g.HeroHP = c.hp;
    g.DrawHitPointBar();
    EXPECT_EQ(g.HeroHP, c.shown);
    const Picture& screen = g.Form1.Image1.picture;
    const Picture& sheet = g.Form2.Image3.picture;
    // Segments are 6 pixels apart. The lost ones are copied from the start of their own strip on
    // the sheet, not from the matching place: with 10 points left, segment 12 must show the sheet
    // at x 315 + 6 * 2 = 327.
    for (int s = 0; s < 16; ++s) {
      // The middle of segment s, in the bar and on the sheet.
      Pixel want = s < c.shown ? sheet.At(315 + 6 * s, 491) : sheet.At(315 + 6 * (s - c.shown), 473);
      EXPECT_EQ(screen.At(402 + 6 * s, 343), want) << "hp " << c.hp << " segment " << s;
    }
    EXPECT_EQ(screen.At(397, 334), sheet.At(310, 482)) << "the frame";
  }
  // If both strips had the same colour at the sampled points, the loop above would pass for any
  // number of points.
  EXPECT_NE(game().Form2.Image3.picture.At(315, 491), game().Form2.Image3.picture.At(315, 473))
      << "the full and the lost segment look alike";
}

// TestHits subtracts the full damage without a floor, 3 - 5 = -2, and HeroHP stays negative until
// the bar is drawn. Code that runs between the two must allow for values below 0.
TEST_F(HeroDamageTest, AHitOfFiveAtThreePointsEmptiesTheBar) {
  Start();
  Game& g = game();
  g.HeroHP = 3;
  g.Creatures[0].ShotKind = 3;
  g.Creatures[0].ShotX = g.HeroX;
  g.Creatures[0].ShotY = g.HeroY;
  hero::TestHits(g, 0);
  EXPECT_EQ(g.HeroHP, -2);
  g.DrawHitPointBar();
  EXPECT_EQ(g.HeroHP, 0);
}

}  // namespace
}  // namespace miltea::testing
