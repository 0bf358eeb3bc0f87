// Walking, climbing, falling, jumping and swimming through whole play ticks.
#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

using HeroMovementTest = PlayFixture;

// One step is 8 pixels, so from (224, 160) the one coordinate that changed names the direction
// that won. Two directions are never combined: LEFT+UP+DOWN moves x alone.
TEST_F(HeroMovementTest, OnlyTheFirstDirectionHeldActsInTheOrderLeftRightUpDown) {
  // The hero hangs on a ladder (column 7, rows 3..8), so every direction can act.
  struct Case {
    const char* keys;
    int x, y, facing;
  } cases[] = {
      {"LEFT+RIGHT", 216, 160, 1}, {"LEFT+UP+DOWN", 216, 160, 1}, {"RIGHT+UP", 232, 160, 0},
      {"RIGHT+DOWN", 232, 160, 0}, {"UP+DOWN", 224, 152, 2},      {"DOWN", 224, 168, 2},
  };
  for (const Case& c : cases) {
    Start({c.keys});
    // The ladder also holds him up. After a step to x 216 or 232 he still overlaps column 7, so y
    // stays 160 instead of showing a fall.
    for (int row = 3; row <= 8; ++row) Tile(7, row, kLadder);
    game().HeroY = 160;
    // The climbing pose differs from both 0 and 1, so a turn to the left or to the right is
    // visible.
    game().Facing = 2;
    Tick();
    EXPECT_EQ(game().HeroX, c.x) << c.keys;
    EXPECT_EQ(game().HeroY, c.y) << c.keys;
    EXPECT_EQ(game().Facing, c.facing) << c.keys;
  }
}

// J0 to J3 are up, down, left and right, J4 swings the sword and J5 jumps. The jump shows as 16
// pixels in one tick, 160 to 144, where climbing gives 8.
TEST_F(HeroMovementTest, JoystickInputsActLikeTheKeys) {
  struct Case {
    const char* input;
    int x, y, swing;
  } cases[] = {
      {"J2", 216, 160, 0}, {"J3", 232, 160, 0}, {"J0", 224, 152, 0},
      {"J1", 224, 168, 0}, {"J4", 224, 160, 1}, {"J5", 224, 144, 0},
  };
  for (const Case& c : cases) {
    Start({c.input});
    for (int row = 3; row <= 8; ++row) Tile(7, row, kLadder);
    game().HeroY = 160;
    // Set for the J4 case, the one that expects a swing.
    game().SwordNo = 1;
    Tick();
    EXPECT_EQ(game().HeroX, c.x) << c.input;
    EXPECT_EQ(game().HeroY, c.y) << c.input;
    EXPECT_EQ(game().SwordSwing, c.swing) << c.input;
  }
}

// A blocked step still turns the hero, but leaves both his place and WalkFrame alone. Walls and
// doors stop him at different points when he goes left, so each has its own cases.
TEST_F(HeroMovementTest, BlockedStepTurnsTheHeroWithoutMovingHim) {
  struct Case {
    const char* what;
    const char* keys;
    int x, y;       // where the hero stands
    int col, row;   // the tile in his way
    // In the case of two rows the hero at y 240 covers 240 to 271, parts of rows 7 and 8, and the
    // wall in row 8 alone is enough to stop him. In the last case he stands wholly in row 8 and a
    // wall in row 7 does not matter.
    int code;
    int facing_before;
    int x_after;
  } cases[] = {
      {"wall on the left", "LEFT", 224, 256, 6, 8, kWall, 0, 224},
      {"wall on the right", "RIGHT", 224, 256, 8, 8, kWall, 1, 224},
      {"wall by the lower of two rows", "RIGHT", 224, 240, 8, 8, kWall, 1, 224},
      {"door on the right", "RIGHT", 224, 256, 8, 8, kBlueDoor, 1, 224},
      // Going left he steps 8 pixels into the door's column, and stops there.
      {"door on the left, aligned", "LEFT", 224, 256, 6, 8, kBlueDoor, 0, 216},
      {"door on the left, inside its column", "LEFT", 216, 256, 6, 8, kBlueDoor, 0, 216},
      {"nothing in the way", "RIGHT", 224, 256, 8, 7, kWall, 1, 232},
  };
  for (const Case& c : cases) {
    Start({c.keys});
    Tile(c.col, c.row, c.code);
    game().HeroX = c.x;
    game().HeroY = c.y;
    // The table gives the side opposite to the key, so the turn is seen even when x does not
    // change.
    game().Facing = c.facing_before;
    game().WalkFrame = 0;
    std::string line = Tick();
    EXPECT_EQ(game().HeroX, c.x_after) << c.what;
    EXPECT_EQ(game().Facing, 1 - c.facing_before) << c.what;
    EXPECT_EQ(game().WalkFrame, c.x_after == c.x ? 0 : 1) << c.what;
    EXPECT_TRUE(Sounds(line).empty()) << c.what;  // no key, no sound
  }
}

// Crossing an edge puts the hero at the opposite edge of the neighbouring room: x 0 and 480 are
// the outer columns, y 0 and 288 the outer rows. The rest of the tick is skipped, so nothing is
// drawn and the SPACE held in the first two cases does not pause.
TEST_F(HeroMovementTest, LeavingThroughAnEdgeEntersTheNeighbourAndEndsTheTick) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int x, y;
    int ladder_row;  // a ladder under the hero at column 7, or -1
    int floor;       // 0: no floor
    int room_x, room_y, x_after, y_after;
  } cases[] = {
      {"right at 480", {"RIGHT+SPACE"}, 480, 256, -1, 1, 4, 5, 0, 256},
      {"left at 0", {"LEFT+SPACE"}, 0, 256, -1, 1, 2, 5, 480, 256},
      {"climbing out of the top row", {"UP"}, 224, 0, 0, 1, 3, 4, 224, 288},
      {"climbing down out of the bottom row", {"DOWN"}, 224, 288, 9, 0, 3, 6, 224, 0},
      {"falling out of the bottom row", {"-"}, 224, 288, -1, 0, 3, 6, 224, 0},
      {"jumping out of the top row", {"Z"}, 224, 0, -1, 0, 3, 4, 224, 288},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    // The floor goes down before the ladder, because the ladder of the climbing-down case lies in
    // row 9 too and would be wiped by this loop.
    for (int col = 0; col < 16; ++col) Tile(col, 9, c.floor ? kWall : 0);
    if (c.ladder_row >= 0) Tile(7, c.ladder_row, kLadder);
    if (c.y == 0 && c.ladder_row < 0) Tile(c.x / 32, 1, kWall);  // ground to jump from
    // The first column of the room on the right is solid: that does not stop him.
    for (int row = 0; row < 10; ++row) game().TileLayer.Set(4, 5, 0, row, kWall);
    game().HeroX = c.x;
    game().HeroY = c.y;
    // This latch and the live shot below are markers: entering a room clears both, so finding them
    // cleared proves that the room was really entered and not just its coordinates changed.
    game().PauseLatch = 1;
    game().HeroShots[3] = HeroShot{100, 100, 1, 1};
    int shown = Presents();
    Tick();
    EXPECT_EQ(game().PauseLatch, 0) << c.what << ": the room was entered";
    EXPECT_EQ(game().HeroShots[3].Dir, 0) << c.what << ": the room was entered";
    EXPECT_EQ(game().RoomX, c.room_x) << c.what;
    EXPECT_EQ(game().RoomY, c.room_y) << c.what;
    EXPECT_EQ(game().HeroX, c.x_after) << c.what;
    EXPECT_EQ(game().HeroY, c.y_after) << c.what;
    EXPECT_EQ(Presents(), shown) << c.what << ": the tick ended before drawing";
    EXPECT_EQ(game().GameMode, gmPlay) << c.what << ": no pause test in a tick that ended early";
  }
}

// The first tick of an ordinary jump leaves JumpState at 3. Here the change of room ends the jump,
// so he does not go on rising in the room above.
TEST_F(HeroMovementTest, AJumpOutOfTheTopArrivesStanding) {
  Start({"Z"});
  Tile(7, 1, kWall);
  game().HeroY = 0;
  Tick();
  EXPECT_EQ(game().RoomY, kRoomY - 1);
  EXPECT_EQ(game().JumpState, 0);
}

// Rooms run from 0 to 6 across and down to 12. At the outer ones there is no neighbour to enter,
// and the hero keeps both his room and his place.
TEST_F(HeroMovementTest, TheRimOfTheWorldStopsTheHeroLikeAWall) {
  struct Case {
    const char* keys;
    int room_x, room_y, x, y, x_after, y_after;
  } cases[] = {
      {"RIGHT", 6, 5, 480, 256, 480, 256},
      {"LEFT", 0, 5, 0, 256, 0, 256},
  };
  for (const Case& c : cases) {
    Start({c.keys});
    game().RoomX = c.room_x;
    game().RoomY = c.room_y;
    // The room is set directly, so the hero needs a floor laid in that room; without one he would
    // fall, and the check of y would fail for a reason unrelated to the rim.
    for (int col = 0; col < 16; ++col) game().TileLayer.Set(c.room_x, c.room_y, col, 9, kWall);
    game().HeroX = c.x;
    Tick();
    EXPECT_EQ(game().RoomX, c.room_x) << c.keys;
    EXPECT_EQ(game().HeroX, c.x_after) << c.keys;
    EXPECT_EQ(game().HeroY, c.y_after) << c.keys;
  }
  // Falling out of the bottom of the lowest row of rooms: he stays on its edge.
  Start();
  game().RoomY = 12;
  game().HeroY = 288;
  game().JumpState = 1;
  Ticks(3);
  EXPECT_EQ(game().RoomY, 12);
  EXPECT_EQ(game().HeroY, 288);
}

// JumpState is 0 on the ground, 1 while falling and 3 to 6 through the jump. He rises 16 pixels in
// each of the first two ticks, 256 to 224, which is one tile, and stays there for ticks 3 to 5.
// Tick 7 brings him back to 256 still in state 1, so the held key can start nothing until tick 9.
TEST_F(HeroMovementTest, FullJumpRisesTwiceHangsThreeTicksAndFalls) {
  // Z held all along: after the landing one tick passes before the next jump.
  Start(std::vector<std::string>(9, "Z"));
  struct {
    int y, jump_state;
  } expected[] = {{240, 3}, {224, 4}, {224, 5}, {224, 6}, {224, 1},
                  {240, 1}, {256, 1}, {256, 0}, {240, 3}};
  for (int t = 0; t < 9; ++t) {
    Tick();
    EXPECT_EQ(game().HeroY, expected[t].y) << "tick " << t + 1;
    EXPECT_EQ(game().JumpState, expected[t].jump_state) << "tick " << t + 1;
  }
}

// Each tick of the jump still takes its 8 pixels to the side, so the two keys act together, unlike
// two directions.
TEST_F(HeroMovementTest, WalkingGoesOnThroughTheJump) {
  Start(std::vector<std::string>(4, "Z+RIGHT"));
  Ticks(4);
  EXPECT_EQ(game().HeroX, 224 + 4 * 8);
  EXPECT_EQ(game().HeroY, 224);
}

TEST_F(HeroMovementTest, JumpUnderACeilingDoesNotRise) {
  Start(std::vector<std::string>(4, "Z"));
  // The tile directly above the hero, who stands in row 8.
  Tile(7, 7, kWall);
  // The refused jump leaves him in state 1, as if falling; the next tick finds the floor and sets
  // 0, and only then can the key act again.
  int expected_state[] = {1, 0, 1, 0};  // the held key starts a jump on every second tick
  for (int t = 0; t < 4; ++t) {
    Tick();
    EXPECT_EQ(game().HeroY, 256) << "tick " << t + 1;
    EXPECT_EQ(game().JumpState, expected_state[t]) << "tick " << t + 1;
  }
}

// The key is held in both ticks, yet he drops 16 pixels in each, 64 to 96. A jump begun in mid-air
// would have lifted him and set JumpState to 3.
TEST_F(HeroMovementTest, JumpWhileFallingDoesNothing) {
  Start({"Z", "Z"});
  for (int col = 0; col < 16; ++col) Tile(col, 9, 0);
  game().JumpState = 1;
  game().HeroY = 64;
  Ticks(2);
  EXPECT_EQ(game().HeroY, 96);
  EXPECT_EQ(game().JumpState, 1);
}

TEST_F(HeroMovementTest, FallsLandOnTheGrid) {
  // Falling 16 a tick, a hero 24 pixels below a grid line lands 8 pixels into
  // the ground and is put back on it in the same tick.
  struct Case {
    int y;
    std::vector<int> ys;
  } cases[] = {
      {216, {224, 224}},        // 216 mod 32 = 24: lands at once
      {200, {216, 224, 224}},   // 200 mod 32 = 8: on to 216, then lands
      {192, {208, 224, 224}},   // from the grid: 208, 224 and stands
      {96, {112, 128, 144, 160, 176, 192, 208, 224, 224}},
  };
  for (const Case& c : cases) {
    Start();
    // The top of this tile is at y 256, so a hero 32 pixels high stands on it at 224. From 200 he
    // goes to 216, then to 232, and is set back to 224 within that second tick.
    Tile(7, 8, kWall);
    game().HeroY = c.y;
    game().JumpState = 1;
    // Each list ends with 224 twice on purpose: the landing tick leaves JumpState at 1, and it
    // takes one more tick on the ground to make it 0 for the check after the loop.
    for (std::size_t t = 0; t < c.ys.size(); ++t) {
      Tick();
      EXPECT_EQ(game().HeroY, c.ys[t]) << "from " << c.y << ", tick " << t + 1;
    }
    EXPECT_EQ(game().JumpState, 0) << "from " << c.y;
  }
}

TEST_F(HeroMovementTest, LandingLeavesOneTickBeforeTheNextJump) {
  Start({"Z", "Z"});
  Tile(7, 8, kWall);
  game().HeroY = 216;
  game().JumpState = 1;
  Tick();  // lands, Z held: JumpState was 1, no jump
  EXPECT_EQ(game().HeroY, 224);
  EXPECT_EQ(game().JumpState, 1);
  Tick();  // JumpState 1 at the key test, 0 after the support test
  EXPECT_EQ(game().JumpState, 0);
  EXPECT_EQ(game().HeroY, 224);
}

// The ladder replaces the floor tile under column 7, the only column the hero covers at x 224, so
// nothing else can be holding him.
TEST_F(HeroMovementTest, TopOfALadderBearsTheHero) {
  Start();
  Tile(7, 9, kLadder);
  Ticks(3);
  EXPECT_EQ(game().HeroY, 256);
  EXPECT_EQ(game().JumpState, 0);
}

// Support is tested after the step, at the new x. On the tick that takes him to 256 he is clear of
// the ladder and drops 16 pixels at once, 160 to 176.
TEST_F(HeroMovementTest, SteppingOffALadderHalfWayFallsOnceClearOfItsColumn) {
  Start(std::vector<std::string>(4, "RIGHT"));
  for (int row = 3; row <= 8; ++row) Tile(7, row, kLadder);
  game().HeroY = 160;
  int ys[] = {160, 160, 160, 176};  // x 232, 240, 248 still overlap column 7; 256 is clear
  for (int t = 0; t < 4; ++t) {
    Tick();
    EXPECT_EQ(game().HeroX, 232 + 8 * t);
    EXPECT_EQ(game().HeroY, ys[t]) << "x " << game().HeroX;
  }
}

// The three results separate three outcomes. A climb changes y, Facing and WalkFrame; a blocked
// one turns him to 2 without moving the frame; and a hero across two columns gets no climb at all,
// keeping Facing 0.
TEST_F(HeroMovementTest, ClimbingNeedsAnAlignedHeroAndAnOpenWay) {
  struct Case {
    const char* what;
    const char* key;
    int x, y;
    int ladder_from, ladder_to;  // ladder rows in column 7
    int wall_col, wall_row;
    int y_after, facing_after, walk_frame_after;
  } cases[] = {
      {"up the ladder", "UP", 224, 160, 3, 8, -1, -1, 152, 2, 1},
      {"up from half a row below its top", "UP", 224, 72, 3, 8, -1, -1, 64, 2, 1},
      {"up with a straddling column", "UP", 232, 160, 3, 8, -1, -1, 160, 0, 0},
      {"up against a solid tile", "UP", 224, 96, 3, 8, 7, 2, 96, 2, 0},
      {"down from the top", "DOWN", 224, 64, 3, 8, -1, -1, 72, 2, 1},
      {"down with a straddling column", "DOWN", 232, 160, 3, 8, -1, -1, 160, 0, 0},
      {"down onto the floor", "DOWN", 224, 256, 3, 8, -1, -1, 256, 2, 0},
      // Half a row below the ladder's foot, the ladder above still counts (then he falls).
      {"down below the foot", "DOWN", 224, 168, 3, 4, -1, -1, 192, 2, 1},
  };
  for (const Case& c : cases) {
    Start({c.key});
    for (int row = c.ladder_from; row <= c.ladder_to; ++row) Tile(7, row, kLadder);
    if (c.wall_col >= 0) Tile(c.wall_col, c.wall_row, kWall);
    game().HeroX = c.x;
    game().HeroY = c.y;
    // Starting in the falling state shows that the ladder holds him by itself: in the straddling
    // cases he stays at 160 instead of dropping to 176. Below the foot he climbs 8 and then falls
    // 16, from 168 to 192.
    game().JumpState = 1;
    Tick();
    EXPECT_EQ(game().HeroY, c.y_after) << c.what;
    EXPECT_EQ(game().Facing, c.facing_after) << c.what;
    EXPECT_EQ(game().WalkFrame, c.walk_frame_after) << c.what;
  }
}

// In water he sinks 8 pixels a tick, half the speed of a fall, and rises 8 with either key. The
// two keys together do not add up, and JumpState stays 0 so that no jump runs on under water.
TEST_F(HeroMovementTest, WaterSinksSwimsAndCutsTheJump) {
  struct Case {
    const char* keys;
    int dy;  // per tick
  } cases[] = {{"-", 8}, {"UP", -8}, {"Z", -8}, {"Z+UP", -8}};
  for (const Case& c : cases) {
    Start(std::vector<std::string>(3, c.keys));
    // The pool reaches from y 64 to 288, so three ticks of 8 pixels from 160, up to 136 or down to
    // 184, never bring him out of it.
    for (int col = 5; col <= 9; ++col)
      for (int row = 2; row <= 8; ++row) Tile(col, row, kWater);
    game().HeroY = 160;
    for (int t = 1; t <= 3; ++t) {
      Tick();
      EXPECT_EQ(game().HeroY, 160 + t * c.dy) << c.keys << " tick " << t;
      EXPECT_EQ(game().JumpState, 0) << c.keys << " tick " << t;
    }
  }
}

// One press of UP has a single effect, and the three uses are tried in this order. The doorway
// counts only for a hero aligned with its column, so at x 232 the talk gets its turn.
TEST_F(HeroMovementTest, UpPrefersTheDoorwayThenTalkThenTheLadder) {
  struct Case {
    const char* what;
    int x;
    int tile;  // under the hero, column 7 row 8
    bool talks;
    int y_after;
  } cases[] = {
      {"doorway beside a character", 224, 229, false, 256},
      {"doorway, but straddling columns", 232, 229, true, 256},
      {"ladder beside a character", 224, kLadder, true, 256},
  };
  for (const Case& c : cases) {
    Start({"UP"});
    Tile(7, 8, c.tile);
    // Column 8 gets the tile too because at x 232 the hero covers parts of both columns.
    Tile(8, 8, c.tile);
    Put(4, 3, 224, 256);
    game().HeroX = c.x;
    // MsgNo and Cur start at values that a talk replaces, with 0 and with slot 4, so an unchanged
    // 7 means that no talk was tried.
    game().MsgNo = 7;
    game().Cur = 0;
    int shown = Presents();
    Tick();
    // A talk in a room without conversations leaves no message chosen (0).
    EXPECT_EQ(game().MsgNo, c.talks ? 0 : 7) << c.what;
    if (c.talks) {
      EXPECT_EQ(game().Cur, 4) << c.what;
    }
    EXPECT_EQ(game().HeroY, c.y_after) << c.what;
    EXPECT_EQ(Presents(), shown) << c.what << ": the tick ends";
  }
}

// The doorway tile is at column 3, row 8, so x must be 96 for the hero to be aligned with it. The
// warp sets the place as well as the room: he comes out at x 40, not under the doorway's own
// column.
TEST_F(HeroMovementTest, UpInADoorwayTakesItsWarp) {
  Start({"UP"});
  game().RoomX = 1;
  game().RoomY = 0;
  game().TileLayer.Set(1, 0, 3, 8, 229);
  // Ground for the hero in the room he was put into by hand.
  game().TileLayer.Set(1, 0, 3, 9, kWall);
  game().HeroX = 96;
  Tick();
  EXPECT_EQ(game().RoomY, 1);
  EXPECT_EQ(game().HeroX, 40);
  EXPECT_EQ(game().HeroY, 256);
}

// A character up to 16 pixels away on either side answers and one at 24 does not, while a height
// that differs by 8 already rules it out. Kinds 25 and 38 and an empty slot are never spoken to.
TEST_F(HeroMovementTest, TalkOnlyToACharacterAtTheSameHeight) {
  struct Case {
    int kind, dx, dy;
    bool talks;
  } cases[] = {
      {3, 0, 0, true},   {24, 16, 0, true}, {1, -16, 0, true}, {3, 24, 0, false}, {3, -24, 0, false},
      {3, 0, 8, false},  {3, 0, -8, false}, {25, 0, 0, false}, {38, 0, 0, false}, {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    Start({"UP"});
    Put(2, c.kind, 224 + c.dx, 256 + c.dy);
    game().MsgNo = 7;
    Tick();
    EXPECT_EQ(game().MsgNo, c.talks ? 0 : 7) << "kind " << c.kind << " at " << c.dx << "," << c.dy;
  }
  // The first slot that qualifies is the one spoken to.
  Start({"UP"});
  // Both characters are 8 pixels away, and the higher slot is filled first, so neither distance
  // nor the order of placing can explain the choice of slot 3.
  Put(6, 5, 232, 256);
  Put(3, 12, 216, 256);
  Tick();
  EXPECT_EQ(game().Cur, 3);
}

}  // namespace
}  // namespace miltea::testing
