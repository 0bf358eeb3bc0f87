// The ordinary enemies' ticks: turning at walls and drops, the families'
// movements, their projectiles, and every random draw where the game makes
// it. The room is PlayFixture's: open sky over a floor of solid tiles (row 9),
// the hero standing at (224, 256).
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "creatures/random_draws.h"
#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

class BehaviourTest : public PlayFixture {
 protected:
  void SetUp() override { Start(); }

  // Slot 1 is the default, which leaves slot 0 free for the test that puts a kind 29 beside a
  // bird. For the walkers below, Dir 0 faces left and 1 faces right.
  CreatureSlot& Enemy(int kind, int x, int y, int dir, int slot = 1) {
    CreatureSlot& c = Put(slot, kind, x, y);
    c.Dir = dir;
    c.HP = 1;
    return c;
  }
  CreatureSlot& Slot(int slot = 1) { return game().Creatures[slot]; }

  // One UpdateCreature of the slot; the number of random draws it made.
  int Update(int slot = 1) {
    // The generator is copied before the update because the count is taken from its state before
    // and after. A draw too many or too few therefore shows up even when its result changes
    // nothing in the slot.
    Pcg32 before = game().Rng;
    // UpdateCreature takes no argument and works on the slot that Cur names, so Cur has to be set
    // first.
    game().Cur = slot;
    game().UpdateCreature();
    return DrawsBetween(before, game().Rng);
  }

  // Seeds the generator so that its next draws come out as listed.
  void NextDraws(const std::vector<std::pair<int, int>>& draws) { SeedForDraws(game(), draws); }
};

// ---- the frame ------------------------------------------------------------

TEST_F(BehaviourTest, FrameFindsTheTileAndAlignmentTowardZero) {
  // C++ division rounds toward zero, so -31 / 32 is 0 and -40 / 32 is -1. The between flag tells
  // whether a remainder is left: -32 divides evenly and gives 0, while -31 and -40 give 1.
  struct {
    int x, between;
  } cases[] = {{160, 0}, {164, 1}, {-31, 1}, {-32, 0}, {512, 0}, {-40, 1}};
  for (auto c : cases) {
    Enemy(38, c.x, 100, 0);  // stands still
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(game().ScratchA, c.between) << c.x;
    // The same for the rows, in ScratchB.
    Enemy(38, 100, c.x, 0);
    Update();
    EXPECT_EQ(game().ScratchB, c.between) << c.x;
    EXPECT_EQ(game().TileRow, c.x / 32) << c.x;
  }
  // Above the room, y -16 is still row 0: the wall there turns a walker, and
  // the wall below it in row 1 is its floor.
  Tile(4, 0, kWall);
  Tile(4, 1, kWall);
  // Rounding down would put y -16 in row -1 and miss the wall. The walker is in column 5 (160 /
  // 32) with the wall in column 4. X 164 shows that the turn and the 4 px step in the new
  // direction happen in one update.
  Enemy(33, 160, -16, 0);
  Update();
  EXPECT_EQ(Slot().Dir, 1);
  EXPECT_EQ(Slot().X, 164);
}

TEST_F(BehaviourTest, KindsWithoutBehaviourKeepEveryColumn) {
  for (int kind : {0, 38, 63, 68, 71, 99}) {
    CreatureSlot& c = Enemy(kind, 100, 200, 1);
    // The counters get values other than zero so that a count down, or a reset to zero, would show
    // in the comparison below.
    c.Phase = 3;
    c.Frame = 1;
    c.ShotLife = 4;
    c.ShotY = 7;
    const CreatureSlot before = c;
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(Update(), 0) << kind;
      // The whole slot is compared byte for byte, so a field added to CreatureSlot later is
      // covered without a change here. c refers to the live slot, while before is a copy.
      EXPECT_EQ(0, std::memcmp(&c, &before, sizeof c)) << kind << " changed on tick " << t;
    }
  }
}

TEST_F(BehaviourTest, AKind38SlotKeepsEveryColumnOverALongRunOfPlay) {
  CreatureSlot& c = Enemy(38, 64, 96, 1, 6);
  c.Frame = 1;
  const CreatureSlot before = c;
  for (int t = 0; t < 400; ++t) {
    // Whole play ticks run here instead of single updates, so a write to slot 6 from elsewhere in
    // the tick would be caught too.
    Tick();
    ASSERT_EQ(std::memcmp(&c, &before, sizeof c), 0) << "tick " << t;
  }
}

// ---- walkers and the edge turn ---------------------------------------------

TEST_F(BehaviourTest, WalkerTurnsAtWallsDropsDoorsAndTheRoomEdge) {
  // A negative wall_col or gap_col means that the row places none. The walker's feet are in row 8
  // (256 / 32) and its floor is row 9; at x 160 it stands in column 5, so columns 4 and 6 are its
  // neighbours.
  struct Case {
    int x, dir, wall_col, gap_col, x_after, dir_after;
    const char* what;
  } cases[] = {
      {160, 0, 4, -9, 164, 1, "wall on the left"},
      {160, 1, 6, -9, 156, 0, "wall on the right"},
      {160, 0, -9, 4, 164, 1, "drop on the left"},
      {160, 0, -9, -9, 156, 0, "open floor"},
      {0, 0, -9, -9, 4, 1, "room edge on the left"},
      {480, 1, -9, -9, 476, 0, "room edge on the right"},
      {164, 0, 4, -9, 160, 0, "between columns it does not look"},
  };
  for (const Case& c : cases) {
    // The room is set up again for each row, or the wall or gap of an earlier row would still turn
    // the walker.
    Start();
    if (c.wall_col >= 0) Tile(c.wall_col, 8, kWall);
    if (c.gap_col >= 0) Tile(c.gap_col, 9, 0);
    Enemy(33, c.x, 256, c.dir);
    EXPECT_EQ(Update(), 0) << c.what;
    EXPECT_EQ(Slot().X, c.x_after) << c.what;
    EXPECT_EQ(Slot().Dir, c.dir_after) << c.what;
  }
}

TEST_F(BehaviourTest, DoorsAndDoorwaysBlockLaddersCarry) {
  // One tile varies at a time: the rows with a door ahead keep a solid floor below, and the rows
  // that vary the floor leave the way ahead open. The enemy starts with Dir 0, so the Dir it ends
  // with is also the answer to whether it turned.
  struct Case {
    int ahead, below, turns;
  } cases[] = {
      {224, kWall, 1}, {228, kWall, 1}, {229, kWall, 1},  // doors and a doorway ahead
      {0, 192, 0},     {0, 196, 0},                        // ladders are floor
      {0, 197, 1},     {192, kWall, 0},                    // water is no floor; a ladder is no wall
  };
  for (auto c : cases) {
    Start();
    Tile(4, 8, c.ahead);
    Tile(4, 9, c.below);
    Enemy(39, 160, 256, 0);
    Update();
    EXPECT_EQ(Slot().Dir, c.turns) << c.ahead << " over " << c.below;
  }
}

TEST_F(BehaviourTest, WalkerPacesBetweenWallsThroughThePlayTick) {
  Tile(2, 8, kWall);
  Tile(6, 8, kWall);
  Enemy(33, 160, 256, 1);  // column 5, facing the wall next to it
  std::vector<int> xs;
  // The walls in columns 2 and 6 leave columns 3 to 5, x 96 to 160. At 4 px a tick one crossing
  // takes 16 ticks, so 48 ticks make three crossings and turn the walker at both ends.
  for (int t = 0; t < 48; ++t) {
    Tick();
    xs.push_back(Slot().X);
  }
  for (int x : xs) {
    EXPECT_GE(x, 96);
    EXPECT_LE(x, 160);
  }
  EXPECT_EQ(xs[0], 156) << "turns at once and steps away";
  EXPECT_EQ(xs[15], 96);
  EXPECT_EQ(xs[16], 100) << "turns at the other wall";
}

TEST_F(BehaviourTest, FastWalkerLooksAheadEveryFourthTickAndShootsBetweenItsSteps) {
  // The kind 35 walker makes 8 px a tick, so it stands exactly on a column at every fourth tick.
  // The wall at 288 (column 9) is seen from 256, which the eighth tick reaches; the ninth turns
  // and steps back to 248.
  Tile(9, 8, kWall);
  Enemy(35, 192, 256, 1);  // column 6
  std::vector<int> xs;
  Slot().ShotKind = 3;  // one in flight: no draws
  for (int t = 0; t < 12; ++t) {
    EXPECT_EQ(Update(), 0);
    xs.push_back(Slot().X);
  }
  // Aligned on ticks 1, 5, 9: at 192, 224, and at 256 it sees the wall at 288.
  EXPECT_EQ(xs[3], 224);
  EXPECT_EQ(xs[7], 256);
  EXPECT_EQ(xs[8], 248);
  EXPECT_EQ(xs[11], 224);
  for (int x : xs) EXPECT_EQ(x % 4, 0);

  Start();
  Enemy(41, 192, 256, 0);
  // Each pair gives the range of a draw and the result it must have. Here one number is drawn from
  // a range of 10 and comes out 0, which is a hit.
  NextDraws({{10, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().X, 184);
  EXPECT_EQ(Slot().ShotKind, 1);
  EXPECT_EQ(Slot().ShotLife, 9);
  // The 8 px are made in two steps of 4. The pellet leaves after the first, at 192 - 4 = 188, and
  // the second takes the walker on to 184. The 13 is the pellet's offset from the enemy's corner
  // on both axes.
  EXPECT_EQ(Slot().ShotX, 188 + 13) << "from where the first step left it";
  EXPECT_EQ(Slot().ShotY, 256 + 13);
  EXPECT_EQ(Slot().ShotDX, -16);
  EXPECT_EQ(Slot().ShotDY, 0);
}

TEST_F(BehaviourTest, RedSkullShootsAfterTurningBeforeStepping) {
  Tile(4, 8, kWall);
  Enemy(34, 160, 256, 0);
  NextDraws({{20, 0}});
  EXPECT_EQ(Update(), 1);
  // 160 + 13: the pellet starts from the place before the step, although it already flies the way
  // the enemy has just turned.
  EXPECT_EQ(Slot().ShotX, 173);
  EXPECT_EQ(Slot().ShotDX, 16) << "in the new direction";
  EXPECT_EQ(Slot().X, 164);

  // With kAny in place of the 0 the draw is made and misses. The enemy is at 164 by now, between
  // two columns, and still draws its chance, unlike the teal fish further down.
  NextDraws({{20, kAny}});
  Slot().ShotKind = 0;
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().ShotKind, 0);
  Slot().ShotKind = 1;
  EXPECT_EQ(Update(), 0) << "no chance is drawn while its pellet flies";
}

// ---- swimmers ----------------------------------------------------------------

TEST_F(BehaviourTest, SwimmerTurnsOnlyAtSolidTiles) {
  // Doors, the doorway, water and ladders stop a walker or fail as its floor in some of the cases
  // above, but a swimmer passes 224, 229, 197 and 192. Tile 40 turns it just as kWall does.
  struct Case {
    int ahead;
    int turns;
  } cases[] = {{kWall, 1}, {224, 0}, {229, 0}, {197, 0}, {192, 0}, {40, 1}};
  for (auto c : cases) {
    Start();
    Tile(4, 5, c.ahead);
    Enemy(36, 160, 160, 0);
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Slot().Dir, c.turns) << c.ahead;
    EXPECT_EQ(Slot().X, c.turns ? 164 : 156) << c.ahead;
  }
}

TEST_F(BehaviourTest, SwimmerSwimsOutOfTheRoomAndTealFishShootsOnlyOnAColumn) {
  Enemy(36, 8, 160, 0);
  // Forty ticks at 4 px make 160 px, from 8 to -152, well beyond the left border. Dir staying 0
  // shows that no turn happened on the way.
  for (int t = 0; t < 40; ++t) Update();
  EXPECT_EQ(Slot().X, 8 - 160) << "the border does not stop it, nor does the world beyond";
  EXPECT_EQ(Slot().Dir, 0);

  Start();
  Enemy(37, 164, 160, 1);
  EXPECT_EQ(Update(), 0) << "between columns";
  // The update before this moved the fish on from 164, so it is put back on a column boundary (160
  // = 5 * 32), where the chance is drawn.
  Slot().X = 160;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().ShotDX, 16);
  EXPECT_EQ(Slot().ShotX, 173);
}

// ---- crawlers and wanderers ------------------------------------------------

TEST_F(BehaviourTest, CrawlerAimsAtTheHeroFromItsCorner) {
  Enemy(42, 96, 256, 1);
  // The hero is raised by 32 px so that the shot cannot be level. From (96, 256) to (224, 224) the
  // offset is (128, -32) and the distance about 131.9, giving 15.5 and -3.9, rounded to 16 and -4.
  // The shot starts from x 96, before the 2 px step to 98.
  game().HeroY = 224;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().X, 98);
  EXPECT_EQ(Slot().ShotKind, 1);
  EXPECT_EQ(Slot().ShotLife, 9);
  EXPECT_EQ(Slot().ShotX, 96 + 13);
  EXPECT_EQ(Slot().ShotY, 256 + 13);
  EXPECT_EQ(Slot().ShotDX, 16) << "(128, -32) away: slope 1/4";
  EXPECT_EQ(Slot().ShotDY, -4);
}

TEST_F(BehaviourTest, CrabTossesACoinAfterItsStepEveryEighthOrEleventhTick) {
  // At the room's edge: the edge turn brings it inside, then the toss sends it back.
  Enemy(44, 0, 256, 0);
  // The order of the list is the order of the draws: the toss for the direction first, then the
  // chance of a shot. The edge turn and the step to 4 come before both, so a toss of 0 leaves the
  // crab inside the room but facing left again.
  NextDraws({{2, 0}, {15, kAny}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().X, 4);
  EXPECT_EQ(Slot().Dir, 0);
  // The counter is set to 7 by the toss and goes down by one a tick. The seven updates below bring
  // it to 0, and the update after that would toss again, which makes eight ticks from toss to
  // toss.
  EXPECT_EQ(Slot().Phase, 7);
  // Seven ticks without a toss: only the shot's chance.
  for (int t = 0; t < 7; ++t) {
    NextDraws({{15, kAny}});
    EXPECT_EQ(Update(), 1) << t;
  }
  EXPECT_EQ(Slot().Phase, 0);

  Start();
  Enemy(47, 160, 256, 1);
  NextDraws({{2, kAny}, {15, kAny}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().X, 168);
  EXPECT_EQ(Slot().Dir, 1);
  // This kind waits 10 ticks after a toss, so it tosses every eleventh tick. It also covers 8 px a
  // tick where kind 44 covers 4.
  EXPECT_EQ(Slot().Phase, 10);
}

// ---- hoppers -----------------------------------------------------------------

TEST_F(BehaviourTest, FrogJumpsOneTileIn8TicksAndRisesThirtyPixels) {
  Enemy(51, 160, 256, 1);
  // The first draw is the chance of a shot and the second the chance of a jump.
  NextDraws({{5, kAny}, {10, 0}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().Phase, 1);
  EXPECT_EQ(Slot().X, 160) << "the take-off tick does not move it";
  std::vector<int> ys;
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(Update(), 0) << "no draws in the air";
    ys.push_back(Slot().Y);
  }
  // The height changes by 16, 8, 4 and 2 px going up and by the same amounts in reverse coming
  // down, which adds up to a peak of 30 px and a landing at exactly 256. Meanwhile x moves 4 px a
  // tick, 32 in all, so the frog lands on a column boundary.
  EXPECT_EQ(ys, (std::vector<int>{240, 232, 228, 226, 228, 232, 240, 256}));
  EXPECT_EQ(Slot().X, 192);
  EXPECT_EQ(Slot().Phase, 0);
}

TEST_F(BehaviourTest, FrogAtALedgeTurnsBeforeItJumps) {
  // A jump carries the frog one tile, so without the turn it would land at x 192, over this gap in
  // column 6. It turns on the take-off tick and comes down at 160 - 32 = 128 instead.
  Tile(6, 9, 0);
  Enemy(52, 160, 256, 1);
  NextDraws({{5, kAny}, {10, 0}});
  Update();
  EXPECT_EQ(Slot().Dir, 0);
  for (int t = 0; t < 8; ++t) Update();
  EXPECT_EQ(Slot().X, 128);

  Start();
  Enemy(53, 160, 256, 1);
  NextDraws({{5, 0}, {10, kAny}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().ShotDX, 16);
  EXPECT_EQ(Slot().Phase, 0);
  EXPECT_EQ(Update(), 1) << "with a pellet in flight only the jump's chance";
}

// ---- chargers ----------------------------------------------------------------

TEST_F(BehaviourTest, ChargerRushesAtTheHeroAtItsHeight) {
  // The hero stands at x 224. Kind 54 rushes 8 px a tick, kinds 55 and 56 rush 16. Each row starts
  // with the enemy facing away from him, so the turn toward him and the first stride must both
  // happen in one update.
  struct Case {
    int kind, x, dir, x_after, dir_after;
  } cases[] = {
      {54, 64, 0, 72, 1},     // hero to the right: faces him
      {55, 64, 0, 80, 1},
      {56, 416, 1, 400, 0},   // hero to the left
  };
  for (auto c : cases) {
    Enemy(c.kind, c.x, 256, c.dir);
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Slot().X, c.x_after) << c.kind;
    EXPECT_EQ(Slot().Dir, c.dir_after) << c.kind;
    EXPECT_EQ(Slot().Phase, 1) << c.kind;
  }
  // Not at his height: walks.
  Enemy(55, 64, 224, 0);
  Tile(1, 7, kWall);
  Update();
  EXPECT_EQ(Slot().X, 68);
  EXPECT_EQ(Slot().Phase, 0);
}

TEST_F(BehaviourTest, ChargeStopsDeadAtAWallAndRushesOnceMoreWhenTheHeroLeaves) {
  Tile(3, 8, kWall);
  Enemy(55, 64, 256, 0);  // column 2, the hero at column 7 beyond the wall
  // The wall in column 3 touches the enemy in column 2. It turns to the hero and stays in the rush
  // phase without moving, however many ticks pass, and does not turn back at the wall as a walker
  // would.
  for (int t = 0; t < 5; ++t) {
    Update();
    EXPECT_EQ(Slot().X, 64);
    EXPECT_EQ(Slot().Dir, 1);
    EXPECT_EQ(Slot().Phase, 1);
  }
  Start();
  // Phase 1 makes the enemy start in the middle of a rush. With the hero gone from its height it
  // still makes one stride of 16, to 80, and falls back to phase 0; the next update is a plain
  // step of 4.
  Enemy(55, 64, 256, 1).Phase = 1;
  game().HeroY = 224;  // jumped
  Update();
  EXPECT_EQ(Slot().X, 80) << "the last rush";
  EXPECT_EQ(Slot().Phase, 0);
  Update();
  EXPECT_EQ(Slot().X, 84) << "walks again";
}

// ---- flyers ------------------------------------------------------------------

TEST_F(BehaviourTest, SwooperAndGhostEnterAwayFromTheHero) {
  // A hero at x 255 or less brings the flyer in from the right edge at 512, one at 256 or more
  // from the left at -32. The second draw sets the height in steps of 4 px: 4 * 71 = 284 for the
  // swooper. The ghosts add 32, so 32 + 4 * 55 = 252, and their first wave step then takes off 16.
  struct Case {
    int kind, hero_x, r, dir, x, y;
  } cases[] = {
      {48, 255, 71, 0, 512, 284}, {48, 256, 0, 1, -32, 0},
      {49, 0, 10, 0, 512, 40},    {45, 255, 55, 0, 512, 252 - 16},
      {46, 256, 0, 1, -32, 32 - 16},
  };
  for (auto c : cases) {
    Start();
    game().HeroX = c.hero_x;
    // The enemy starts with the opposite facing, so the expected Dir can only come from the
    // launch.
    Enemy(c.kind, 100, 100, 1 - c.dir);
    int range = c.kind <= 46 ? 56 : 72;
    std::vector<std::pair<int, int>> draws{{30, 0}, {range, c.r}};
    // Kind 46 also draws its chance of a shot on the launch tick, after the height; kind 45 draws
    // two numbers and no more.
    if (c.kind == 46) draws.push_back({15, kAny});
    NextDraws(draws);
    EXPECT_EQ(Update(), static_cast<int>(draws.size())) << c.kind;
    EXPECT_EQ(Slot().Dir, c.dir) << c.kind << " " << c.hero_x;
    EXPECT_EQ(Slot().X, c.x) << c.kind << " " << c.hero_x;
    EXPECT_EQ(Slot().Y, c.y) << c.kind;
    // The ghosts' wave already moves on during the launch tick, which is why they are at phase 2
    // when the others are at 1.
    EXPECT_EQ(Slot().Phase, c.kind <= 46 ? 2 : 1) << c.kind;
  }
}

TEST_F(BehaviourTest, WaitingFlyersParkOffScreen) {
  for (int kind : {45, 46, 48, 49, 50}) {
    Enemy(kind, 100, 100, 1);
    // The launch chance misses, so the flyer is moved from (100, 100) to its parking place and
    // waits there in phase 0 for the next draw.
    NextDraws({{30, kAny}});
    EXPECT_EQ(Update(), 1) << kind;
    EXPECT_EQ(Slot().X, 512);
    EXPECT_EQ(Slot().Y, -70);
    EXPECT_EQ(Slot().Phase, 0);
  }
  for (int kind : {57, 59}) {
    Enemy(kind, 100, 100, 1);
    NextDraws({{20, kAny}});
    EXPECT_EQ(Update(), 1) << kind;
    EXPECT_EQ(Slot().X, 512);
    EXPECT_EQ(Slot().Y, -70);
  }
}

TEST_F(BehaviourTest, SwooperFollowsTheHeroesHeightAndLeavesAtTheEdge) {
  // The swooper moves 8 px across and 4 px toward the hero's height of 256 a tick. It leaves once
  // x is below 0 or above 512, so both limits themselves still count as inside.
  Enemy(48, 8, 100, 0).Phase = 1;
  Update();
  EXPECT_EQ(Slot().X, 0);
  EXPECT_EQ(Slot().Y, 104);
  EXPECT_EQ(Slot().Phase, 1) << "still inside at 0";
  Update();
  EXPECT_EQ(Slot().X, -8);
  EXPECT_EQ(Slot().Phase, 0);

  Enemy(48, 504, 256, 1).Phase = 1;
  Update();
  EXPECT_EQ(Slot().Y, 256);
  EXPECT_EQ(Slot().Phase, 1) << "at 512 it has not passed the edge";
  Update();
  EXPECT_EQ(Slot().Phase, 0);
}

TEST_F(BehaviourTest, BlueAndGreenBirdsTurnBackPastTheHero) {
  // The hero at x 224.
  struct Case {
    int kind, x, dir, dir_after;
  } cases[] = {
      {49, 159, 0, 1}, {49, 160, 0, 0}, {49, 289, 1, 0}, {49, 288, 1, 1}, {48, 100, 0, 0},
  };
  // The hero is at 224 and the limit is 64 px past him: 160 and 288 are exactly 64 away and do not
  // turn the bird, 159 and 289 are 65 away and do. Kind 48 at 100 is 124 px past him and flies on.
  for (auto c : cases) {
    Enemy(c.kind, c.x, 256, c.dir).Phase = 1;
    Slot().ShotKind = 1;
    Update();
    EXPECT_EQ(Slot().Dir, c.dir_after) << c.kind << " at " << c.x;
  }
}

TEST_F(BehaviourTest, GreenBirdFiresFromItsLaunchTickAndLongerInTheWingedCatsRoom) {
  game().HeroX = 100;
  Enemy(50, 0, 0, 0);
  // Three draws fall in one tick: the launch, the height (4 * 10 = 40) and the shot. The offset
  // from (512, 40) to (100, 256) is (-412, 216), about 465 long, so the step comes to -14.2 and
  // 7.4, rounded to -14 and 7.
  NextDraws({{30, 0}, {72, 10}, {15, 0}});
  EXPECT_EQ(Update(), 3);
  EXPECT_EQ(Slot().ShotKind, 1);
  EXPECT_EQ(Slot().ShotX, 512 + 13);
  EXPECT_EQ(Slot().ShotDX, -14) << "aimed from (512, 40) at (100, 256)";
  EXPECT_EQ(Slot().ShotDY, 7);

  // A kind 29 in slot 0 is what makes this the winged cat's room. The same hit then gives shot
  // kind 2 with a life of 9 in place of kind 1.
  Enemy(29, 200, 100, 0, 0);
  Enemy(50, 300, 256, 0).Phase = 1;
  NextDraws({{15, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().ShotKind, 2);
  EXPECT_EQ(Slot().ShotLife, 9);
}

TEST_F(BehaviourTest, GhostWaveReturnsToItsHeightEvery20Ticks) {
  Enemy(45, 496, 150, 0).Phase = 1;
  std::vector<int> ys;
  for (int t = 0; t < 20; ++t) {
    EXPECT_EQ(Update(), 0);
    ys.push_back(Slot().Y);
  }
  // One wave is 20 ticks: up to 31 px above the start after 5, back after 10, 31 px below after 15
  // and back again after 20, with the phase at 1 once more.
  EXPECT_EQ(ys[4], 150 - 31);
  EXPECT_EQ(ys[9], 150);
  EXPECT_EQ(ys[14], 150 + 31);
  EXPECT_EQ(ys[19], 150);
  EXPECT_EQ(Slot().Phase, 1);
  EXPECT_EQ(Slot().X, 496 - 160);

  // The 8 px step takes x from 4 to -4, past the edge. The flight ends there, before the wave or
  // the chance of a shot is reached, so y stays at 150 and nothing is drawn.
  Enemy(46, 4, 150, 0).Phase = 7;
  EXPECT_EQ(Update(), 0) << "leaving: no wave, no shot";
  EXPECT_EQ(Slot().Phase, 0);
  EXPECT_EQ(Slot().Y, 150);
}

TEST_F(BehaviourTest, StoneBlockFallsThroughEverythingToTheBottom) {
  Enemy(59, 0, 0, 0);
  // The second draw picks the column in steps of 4 px, so 119 gives 476.
  NextDraws({{20, 0}, {120, 119}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().X, 476);
  EXPECT_EQ(Slot().Y, -32);
  int ticks = 0;
  // From -32 to 288 are 320 px, 40 ticks at 8 px. The limit of 100 keeps a block that never lands
  // from hanging the test.
  while (Slot().Phase == 1 && ticks < 100) {
    EXPECT_EQ(Update(), 0);
    ++ticks;
  }
  EXPECT_EQ(ticks, 40);
  EXPECT_EQ(Slot().Y, 288);
  EXPECT_EQ(Slot().X, 476);
}

TEST_F(BehaviourTest, PuffComesFromTheEndAwayFromTheHeroAndDrifts) {
  Enemy(57, 0, 0, 0);
  NextDraws({{20, 0}, {120, 0}});
  EXPECT_EQ(Update(), 2);
  EXPECT_EQ(Slot().Dir, 1) << "the hero stands low (256): from the top";
  EXPECT_EQ(Slot().Y, -32);
  EXPECT_EQ(Slot().X, 0);
  // A drift of 0 goes left, but x is already 0 and is held there. The puff sinks 4 px a tick
  // whichever way it drifts.
  NextDraws({{2, 0}});
  EXPECT_EQ(Update(), 1) << "a drift is drawn at phase 1";
  EXPECT_EQ(Slot().X, 0) << "no further left than 0";
  EXPECT_EQ(Slot().Y, -28);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(Update(), 0);
  EXPECT_EQ(Update(), 1) << "and again 4 ticks later";

  Start();
  game().HeroY = 160;
  Enemy(57, 0, 0, 0);
  NextDraws({{20, 0}, {120, 119}, {2, 1}});
  Update();
  EXPECT_EQ(Slot().Dir, 0);
  EXPECT_EQ(Slot().Y, 288);
  EXPECT_EQ(Slot().X, 476);
  Update();
  EXPECT_EQ(Slot().X, 480);
  Update();
  EXPECT_EQ(Slot().X, 480) << "no further right than 480";
  // Two moves have been made already, so the count starts at 2. Rising from 288 to -4 is 292 px,
  // 73 ticks at 4 px; the launch tick is not counted.
  int ticks = 2;
  while (Slot().Phase != 0 && ticks < 200) {
    NextDraws({{2, 1}});
    Update();
    ++ticks;
  }
  EXPECT_EQ(Slot().Y, -4);
  EXPECT_EQ(ticks, 73);
}

TEST_F(BehaviourTest, PetalFaceKeepsAHeadingForEightTicksWithinTheArea) {
  Enemy(58, 456, 16, 0);
  NextDraws({{8, 1}});  // up-right
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().Frame, 1);
  // The heading moves both axes by 8 px, and Frame holds it. From (456, 16) the right limit of 480
  // is reached after three ticks and the top after two; the face then stays in the corner until
  // the eight ticks are over and a new heading is drawn.
  EXPECT_EQ(Slot().X, 464);
  EXPECT_EQ(Slot().Y, 8);
  for (int t = 0; t < 7; ++t) EXPECT_EQ(Update(), 0);
  EXPECT_EQ(Slot().X, 480);
  EXPECT_EQ(Slot().Y, 0);
  NextDraws({{8, 5}});  // down-left
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().X, 472);
  EXPECT_EQ(Slot().Y, 8);
}

TEST_F(BehaviourTest, ScarecrowAimsWithChanceOneInFive) {
  Enemy(60, 224, 96, 0);
  NextDraws({{5, 0}});
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Slot().ShotDX, 0);
  EXPECT_EQ(Slot().ShotDY, 16);
  EXPECT_EQ(Slot().X, 224);
  // The pellet from the first update is still in flight, so the chance is not drawn.
  EXPECT_EQ(Update(), 0);
}

TEST_F(BehaviourTest, EveryOrdinaryKindKeepsToItsGroundsOverALongRun) {
  // A corridor of walls and a drop on the floor row; each kind in turn, many ticks.
  Tile(1, 8, kWall);
  Tile(14, 8, kWall);
  // The gap in column 8 makes column 7 (x 224) the furthest a walker may go, and the wall in
  // column 1 makes column 2 (x 64) the nearest. A frog's jump peaks at 256 - 30 = 226, hence the
  // limit on y.
  Tile(8, 9, 0);
  for (int kind = 33; kind <= 60; ++kind) {
    if (kind == 36 || kind == 37) continue;  // fish swim where the water lets them
    Enemy(kind, 96, 256, 1);
    for (int t = 0; t < 600; ++t) {
      Update();
      const CreatureSlot& c = Slot();
      // The flyers' parking place lies outside the bounds checked below, so a waiting flyer is
      // recognised by its phase and exact position and let through.
      bool waits = c.Phase == 0 && c.X == 512 && c.Y == -70;
      if (kind <= 44 || kind == 47 || (kind >= 51 && kind <= 56)) {
        ASSERT_GE(c.X, 64) << kind << " tick " << t;
        ASSERT_LE(c.X, 224) << kind << " tick " << t << ": walkers stay on their side of the drop";
        ASSERT_GE(c.Y, 226) << kind;
        ASSERT_LE(c.Y, 256) << kind;
      } else if (kind == 58) {
        ASSERT_TRUE(c.X >= 0 && c.X <= 480 && c.Y >= 0 && c.Y <= 288) << "tick " << t;
      } else if (kind == 57 || kind == 59) {
        ASSERT_TRUE(waits || (c.X >= 0 && c.X <= 480 && c.Y >= -32 && c.Y <= 288)) << kind << " tick " << t;
      } else if (kind != 60) {
        ASSERT_TRUE(waits || (c.X >= -32 && c.X <= 520 && c.Y >= -70 && c.Y <= 320)) << kind << " tick " << t;
      }
      ASSERT_TRUE(c.Dir == 0 || c.Dir == 1) << kind;
      // With a shot in flight no chance is drawn, so without this the run would exercise the
      // firing far less often.
      Slot().ShotKind = 0;  // a fresh chance each tick
    }
  }
}

}  // namespace
}  // namespace miltea::testing
