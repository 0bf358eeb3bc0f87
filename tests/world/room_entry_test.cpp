#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::MapBytes;
using testing::WorldTest;

struct Slot {
  int kind, x, y, hp;
};

std::vector<Slot> Slots(const Game& g) {
  std::vector<Slot> slots;
  for (const CreatureSlot& c : g.Creatures) slots.push_back({c.Kind, c.X, c.Y, c.HP});
  return slots;
}

MATCHER_P4(IsSlot, kind, x, y, hp, "") { return arg.kind == kind && arg.x == x && arg.y == y && arg.hp == hp; }

// Room (1, 1) of the test world holds, along row 8: the bell, the herb, a
// girl, a code between the kind ranges, a skull and a story trigger cell.
TEST_F(WorldTest, SpawnsFillTheSlotsInReadingOrder) {
  Game& g = Start(testing::TestWorld());
  Enter(1, 1);
  std::vector<Slot> slots = Slots(g);
  EXPECT_THAT(slots[0], IsSlot(26, 96, 256, 1));   // the bell
  EXPECT_THAT(slots[1], IsSlot(27, 160, 256, 1));  // the herb
  EXPECT_THAT(slots[2], IsSlot(1, 224, 256, 1));   // the girl
  EXPECT_THAT(slots[3], IsSlot(0, 288, 256, 1));   // code 30: a slot used, left empty
  EXPECT_THAT(slots[4], IsSlot(33, 352, 256, 2));  // the green skull has 2 hit points
  for (int s = 5; s < kCreatureSlots; ++s) EXPECT_THAT(slots[s], IsSlot(0, 0, 0, 1)) << s;
  EXPECT_EQ(g.Step, 5);

  // The bell taken (its state byte 0): it spawns nothing and uses no slot.
  g.SpecialState[13] = 0;
  Enter(1, 1);
  slots = Slots(g);
  EXPECT_THAT(slots[0], IsSlot(27, 160, 256, 1));
  EXPECT_THAT(slots[3], IsSlot(33, 352, 256, 2));
  EXPECT_THAT(slots[4], IsSlot(0, 0, 0, 1));
}

TEST_F(WorldTest, KindAndHitPointsFollowTheSpawnCode) {
  const struct {
    int code, kind, hp;
  } cases[] = {{14, 1, 1},   {25, 12, 1},  {26, 0, 1},   {45, 0, 1},   {46, 13, 1},  {57, 24, 1},
               {77, 0, 1},   {78, 25, 1},  {85, 32, 1},  {86, 0, 1},   {110, 33, 2}, {111, 34, 2},
               {112, 35, 3}, {115, 38, 1}, {119, 42, 5}, {120, 43, 10}, {121, 44, 1}, {142, 45, 1},
               {157, 60, 1}, {158, 0, 1},  {199, 0, 1}};
  MapBytes map;
  for (std::size_t n = 0; n < std::size(cases); ++n) map.Spawn(static_cast<int>(n % 7), 2 + static_cast<int>(n / 7), 4, 6, cases[n].code);
  map.Spawn(0, 5, 4, 6, 200).Spawn(1, 5, 4, 6, 255);  // no creature at all
  Game& g = Start(map);
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    Enter(static_cast<int>(n % 7), 2 + static_cast<int>(n / 7));
    EXPECT_THAT(Slots(g)[0], IsSlot(cases[n].kind, 128, 192, cases[n].hp)) << "code " << cases[n].code;
    EXPECT_EQ(g.Step, 1);
  }
  for (int x : {0, 1}) {
    Enter(x, 5);
    EXPECT_EQ(g.Step, 0);
  }
}

TEST_F(WorldTest, EveryDirectionIsDrawnInSlotOrderAndShotsKeepTheirCourse) {
  Game& g = Start(testing::TestWorld());
  for (CreatureSlot& c : g.Creatures) c = CreatureSlot{5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102, 103};
  for (HeroShot& s : g.HeroShots) s = HeroShot{10, 20, 3, 1};
  g.PauseLatch = 1;
  Pcg32 expected = g.Rng;
  Enter(1, 1);
  for (int s = 0; s < kCreatureSlots; ++s) {
    const CreatureSlot& c = g.Creatures[s];
    EXPECT_EQ(c.Dir, expected.Below(2)) << s;
    EXPECT_EQ(c.Frame + c.Phase + c.ShotKind + c.ShotLife + c.Spare, 0);
    EXPECT_EQ(c.ShotX + c.ShotY + c.ShotDX + c.ShotDY, 406);
  }
  for (const HeroShot& s : g.HeroShots) EXPECT_EQ(s.Dir, 0);
  EXPECT_EQ(g.HeroShots[3].X, 10);
  EXPECT_EQ(g.PauseLatch, 0);
}

TEST_F(WorldTest, SpawnCodesBeyondElevenAreIgnoredWithAWarningNamingTheRoom) {
  MapBytes map;
  for (int c = 0; c < 13; ++c) map.Spawn(2, 3, c, 1 + c % 2, 110 + c % 2);
  ::testing::internal::CaptureStderr();
  Game& g = Start(map);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "map.mpr: room (2, 3) holds 13 spawn codes but a room has 11 creature slots; the codes after the "
            "11th are ignored\n");
  Enter(2, 3);
  // Row 1 gives slots 0..6, row 2 the rest: the 11th code is the one at (7, 2).
  EXPECT_THAT(Slots(g)[10], IsSlot(34, 224, 64, 2));
  EXPECT_EQ(g.Step, kCreatureSlots);
}

// Doors opened in a game that was saved, then loaded after the map was read
// afresh: the tile layer holds the door codes again, the state bytes say open.
TEST_F(WorldTest, OpenedDoorsComeBackOpenOnEntry) {
  Game& g = Start(testing::TestWorld());
  g.SpecialState[0] = 0;  // blue
  g.SpecialState[4] = 0;  // cyan
  Enter(1, 0);
  const int expected[] = {1, 225, 226, 227, 0};
  for (int n = 0; n < 5; ++n) {
    int col = 4 + 2 * n;
    int t = expected[n];
    EXPECT_EQ(g.TileLayer.At(1, 0, col, 8), t) << col;
    // The room picture shows the tile from the sheet.
    EXPECT_EQ(g.Form2.Image2.picture.At(32 * col + 9, 256 + 20),
              g.Form2.Image4.picture.At(32 * (t % 32) + 9, 32 * (t / 32) + 20))
        << col;
  }
  EXPECT_EQ(g.TileLayer.At(3, 2, 5, 7), 224);  // the other blue door stays shut

  // With fewer than 201 special tiles the empty entries name cell (0, 0) of
  // room (0, 0) as opened: a door there opens on entry.
  MapBytes corner;
  corner.Tile(0, 0, 0, 0, 226);
  Game& h = Start(corner);
  Enter(0, 0);
  EXPECT_EQ(h.TileLayer.At(0, 0, 0, 0), 65);
}

TEST_F(WorldTest, StoryOverridesWriteTheirCellByStage) {
  MapBytes map;
  const int kMark = 42;
  map.Tile(4, 2, 13, 8, kMark).Tile(6, 0, 8, 2, 229).Tile(2, 10, 14, 1, 229).Tile(4, 0, 12, 8, kMark)
      .Tile(0, 2, 14, 8, 229);
  const struct {
    int x, y, col, row, stage, code;
  } cases[] = {
      {4, 2, 13, 8, 5, 9},   {4, 2, 13, 8, 6, 1},    {4, 2, 13, 8, 0, 9},   {6, 0, 8, 2, 8, 0},
      {6, 0, 8, 2, 9, 229},  {2, 10, 14, 1, 10, 71}, {2, 10, 14, 1, 11, 229}, {4, 0, 12, 8, 13, kMark},
      {4, 0, 12, 8, 14, 229}, {0, 2, 14, 8, 14, 229}, {0, 2, 14, 8, 15, 65},  {0, 2, 14, 8, 16, 229},
  };
  for (const auto& c : cases) {
    Game& g = Start(map);  // each case on a fresh map: the writes last
    Enter(c.x, c.y, c.stage);
    EXPECT_EQ(g.TileLayer.At(c.x, c.y, c.col, c.row), c.code)
        << "room (" << c.x << ", " << c.y << ") at stage " << c.stage;
  }
  // A write stays when the room is left, whatever the stage later.
  Game& g = Start(map);
  Enter(4, 2, 3);
  Enter(0, 0, 20);
  EXPECT_EQ(g.TileLayer.At(4, 2, 13, 8), 9);
}

TEST_F(WorldTest, StoryPlacementsGoOverTheSpawnedSlots) {
  MapBytes map;
  for (int c = 0; c < 11; ++c)
    for (auto [x, y] : {std::pair{6, 0}, {2, 10}, {4, 2}, {3, 8}, {3, 4}, {0, 2}}) map.Spawn(x, y, c, 3, 14);
  Game& g = Start(map);

  Enter(6, 0, 8);
  const int birds[] = {29, 48, 48, 49, 49, 49, 50, 50, 50, 50, 50};
  for (int s = 0; s < 11; ++s) EXPECT_EQ(g.Creatures[s].Kind, birds[s]) << s;
  EXPECT_THAT(Slots(g)[0], IsSlot(29, 256, 128, 50));
  EXPECT_THAT(Slots(g)[4], IsSlot(49, 128, 96, 1));  // where the spawn layer put it

  Enter(2, 10, 10);
  EXPECT_THAT(Slots(g)[0], IsSlot(30, 416, 128, 50));
  for (int s = 1; s <= 6; ++s) {
    EXPECT_THAT(Slots(g)[s], IsSlot(62, 0, 32 * s + 64, 1)) << s;
    EXPECT_EQ(g.Creatures[s].Dir, s % 2) << s;
  }
  for (int s = 7; s <= 10; ++s) EXPECT_EQ(g.Creatures[s].Kind, 61);

  Enter(4, 2, 4);
  EXPECT_THAT(Slots(g)[0], IsSlot(28, 0, 96, 20));
  EXPECT_EQ(g.Creatures[1].Kind, 1);
  EXPECT_EQ(g.Creatures[2].Kind, 61);
  EXPECT_EQ(g.Creatures[10].Kind, 59);

  Enter(3, 8, 17);
  EXPECT_THAT(Slots(g)[0], IsSlot(70, 0, 96, 50));
  EXPECT_THAT(Slots(g)[1], IsSlot(69, 64, 192, 1));
  EXPECT_THAT(Slots(g)[2], IsSlot(69, 416, 192, 1));
  EXPECT_EQ(g.Creatures[1].Dir, 0);
  EXPECT_EQ(g.Creatures[2].Dir, 1);

  Enter(0, 2, 15);
  EXPECT_THAT(Slots(g)[0], IsSlot(31, 96, 96, 30));
  EXPECT_THAT(Slots(g)[1], IsSlot(32, 360, 96, 30));
  EXPECT_EQ(g.Creatures[0].Frame, 2);
  EXPECT_EQ(g.Creatures[1].Frame, 0);

  Enter(3, 4, 5);
  EXPECT_EQ(g.Creatures[5].Kind, 0);
  EXPECT_EQ(g.Creatures[4].Kind, 1);

  // Off their stage the rooms keep what they spawned.
  for (auto [x, y, stage] : {std::tuple{6, 0, 9}, {2, 10, 11}, {4, 2, 5}, {3, 8, 16}, {0, 2, 16}, {3, 4, 4}}) {
    Enter(x, y, stage);
    for (int s = 0; s < 11; ++s) EXPECT_THAT(Slots(g)[s], IsSlot(1, 32 * s, 96, 1)) << x << "," << y;
  }
}

TEST_F(WorldTest, CharactersOfTheLaterStory) {
  MapBytes map;
  map.Spawn(3, 0, 2, 8, 16).Spawn(3, 0, 4, 8, 17).Spawn(4, 0, 3, 8, 18).Spawn(3, 1, 3, 8, 19).Spawn(4, 2, 3, 8, 20);
  Game& g = Start(map);
  Enter(3, 0, 13);
  EXPECT_THAT(Slots(g)[1], IsSlot(3, 448, 256, 1));
  EXPECT_THAT(Slots(g)[0], IsSlot(3, 64, 256, 1));
  Enter(3, 0, 12);
  EXPECT_THAT(Slots(g)[1], IsSlot(4, 128, 256, 1));
  Enter(4, 0, 13);
  EXPECT_THAT(Slots(g)[0], IsSlot(23, 288, 256, 1));
  Enter(3, 1, 13);
  EXPECT_EQ(g.Creatures[0].Kind, 0);
  Enter(4, 2, 13);
  EXPECT_EQ(g.Creatures[0].Kind, 0);
  Enter(4, 2, 12);
  EXPECT_EQ(g.Creatures[0].Kind, 7);
}

// The edge crossings move the hero to the far side of the next room before
// entering it; off the world's grid that room does not exist.
TEST_F(WorldTest, ACrossingOutOfTheWorldIsRefused) {
  Game& g = Start(testing::TestWorld());
  const struct {
    int room_x, room_y, hero_x, hero_y;  // as the crossing left them
    int to_x, to_y, stay_x, stay_y;
  } cases[] = {
      {-1, 4, 480, 128, 0, 4, 0, 128},  {7, 4, 0, 128, 6, 4, 480, 128},
      {3, -1, 96, 288, 3, 0, 96, 0},    {3, 13, 96, 0, 3, 12, 96, 288},
  };
  for (const auto& c : cases) {
    g.Creatures[0].Kind = 44;
    g.RoomX = c.room_x;
    g.RoomY = c.room_y;
    g.HeroX = c.hero_x;
    g.HeroY = c.hero_y;
    g.EnterRoom();
    EXPECT_EQ(g.RoomX, c.to_x);
    EXPECT_EQ(g.RoomY, c.to_y);
    EXPECT_EQ(g.HeroX, c.stay_x);
    EXPECT_EQ(g.HeroY, c.stay_y);
    EXPECT_EQ(g.Creatures[0].Kind, 44) << "the room stays as it is";
  }
}

}  // namespace
}  // namespace miltea
