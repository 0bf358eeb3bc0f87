// Up from a hero who straddles a ladder's or a doorway's column: the game
// answers only on the exact column; the forgiving doorways assist sets him on
// a column he overlaps by at least half and lets Up go on from there.
#include "hero/play_fixture.h"
#include "world/tile_codes.h"

namespace miltea::testing {
namespace {

using ForgivingDoorwaysTest = PlayFixture;

struct Case {
  const char* what;
  int hero_x;
  int facing;
  std::vector<int> columns;  // ladders (or doorways) from row 5 down to the floor
  int x_on, y_on;            // where Up leaves him with the assist
};

// The hero stands on the floor at HeroY 256; a climb takes him to 248.
const Case kLadderCases[] = {
    {"24 of 32 pixels on the ladder, from the left", 216, 0, {7}, 224, 248},
    {"24 of 32 pixels on the ladder, from the right", 232, 1, {7}, 224, 248},
    {"half on the ladder", 240, 0, {7}, 224, 248},
    {"half on each of two ladders, facing right", 240, 0, {7, 8}, 256, 248},
    {"half on each of two ladders, facing left", 240, 1, {7, 8}, 224, 248},
    {"a quarter on the ladder", 248, 0, {7}, 248, 256},
    {"a quarter on the ladder, the other side", 200, 1, {7}, 200, 256},
    {"no ladder beside him", 216, 0, {}, 216, 256},
};

TEST_F(ForgivingDoorwaysTest, UpTakesALadderOverlappedByAtLeastHalfOnlyWithTheAssist) {
  for (const Case& c : kLadderCases) {
    for (bool on : {false, true}) {
      Start({"UP"});
      for (int col : c.columns)
        for (int row = 5; row <= 8; ++row) Tile(col, row, kLadder);
      game().PlayerAssists.forgiving_doorways = on;
      game().HeroX = c.hero_x;
      game().Facing = c.facing;
      Tick();
      // Off, the game's own rule: a hero off the column does not climb.
      EXPECT_EQ(game().HeroX, on ? c.x_on : c.hero_x) << c.what << (on ? " (on)" : " (off)");
      EXPECT_EQ(game().HeroY, on ? c.y_on : 256) << c.what << (on ? " (on)" : " (off)");
    }
  }
}

TEST_F(ForgivingDoorwaysTest, UpGoesThroughADoorwayOverlappedByAtLeastHalfOnlyWithTheAssist) {
  // Room (1, 0): its doorway leads to room (1, 1), the hero at (40, 256).
  struct DoorwayCase {
    const char* what;
    int hero_x;
    bool goes_through;
  } cases[] = {
      {"24 of 32 pixels in the doorway", 216, true},
      {"half in the doorway", 240, true},
      {"a quarter in the doorway", 248, false},
  };
  for (const DoorwayCase& c : cases) {
    for (bool on : {false, true}) {
      Start({"UP"});
      Game& g = game();
      g.RoomX = 1;
      g.RoomY = 0;
      for (int col = 0; col < 16; ++col) g.TileLayer.Set(1, 0, col, 9, kWall);
      for (int col = 0; col < 16; ++col) g.TileLayer.Set(1, 0, col, 8, 0);
      g.TileLayer.Set(1, 0, 7, 8, kDoorway);
      g.PlayerAssists.forgiving_doorways = on;
      g.HeroX = c.hero_x;
      Tick();
      const bool through = on && c.goes_through;
      EXPECT_EQ(g.RoomY, through ? 1 : 0) << c.what << (on ? " (on)" : " (off)");
      EXPECT_EQ(g.HeroX, through ? 40 : c.hero_x) << c.what << (on ? " (on)" : " (off)");
    }
  }
}

}  // namespace
}  // namespace miltea::testing
