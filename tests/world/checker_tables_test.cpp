// The world's tools keep their own copies of the game's tables: the checker
// (tools/world/rules.py) the exits, the rooms where the hero's place picks the
// exit, where a new game starts, the doorways the story opens and the trigger
// cells; the route checker's story (tools/world/story.py) the exits with their
// conditions, what the story writes into rooms and puts into creature slots,
// the talks, the story events, opened doors and the kinds of spawn codes. These tests
// read the tools' tables through Python and hold them to what the game does,
// probing the game at every room, stage, carried item and place: a row
// changed on one side only fails here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "creatures/kinds.h"
#include "platform/keys.h"
#include "world/room_exits.h"
#include "world/tile_codes.h"
#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::MapBytes;
using testing::WorldTest;

// One line per row of the checker's tables: a tag, then numbers.
constexpr const char* kDumpTables = R"(import os
import sys
sys.path.insert(0, sys.argv[1])
import mapfile
import rules
for (x, y), (to_x, to_y), (hero_x, hero_y) in rules.EXITS:
    print("exit", x, y, to_x, to_y, hero_x, hero_y)
for (x, y), sides in rules.SIDES.items():
    for _, (to_x, to_y), test in sides:
        for col in range(16):
            for row in range(10):
                if test(col, row):
                    print("side", x, y, to_x, to_y, col, row)
(x, y), (hero_x, hero_y) = rules.NEW_GAME
print("new-game", x, y, hero_x, hero_y)
for (x, y), (col, row), _ in rules.STORY_DOORWAYS:
    print("story-doorway", x, y, col, row)
for (x, y), (col, row), _ in rules.BOSS_DOORWAYS:
    print("boss-doorway", x, y, col, row)
for (x, y), col in rules.TRIGGERS:
    print("trigger", x, y, -1 if col is None else col)
if not os.path.exists(os.path.join(sys.argv[1], "story.py")):
    sys.exit(0)
import story
print("story")
(x, y), (hero_x, hero_y) = story.NEW_GAME
print("story-new-game", x, y, hero_x, hero_y)
for x in range(7):
    for y in range(13):
        for stage in range(18):
            for item in range(3):
                for hero_x in (0, 224, 256, 288, 480):
                    for hero_y in (0, 192, 200, 208, 288):
                        taken = story.change_room((x, y), hero_x, hero_y, stage, item)
                        if taken:
                            (to_x, to_y), (px, py), effects = taken
                            print("story-exit", x, y, stage, item, hero_x, hero_y, to_x, to_y, px, py,
                                  effects.get("stage", -1))
            override = story.tile_override((x, y), stage)
            if override:
                print("story-override", x, y, stage, *override)
            for slot, placed in enumerate(story.placed_slots(mapfile.World(), (x, y), stage)):
                if placed.kind or placed.x or placed.y:
                    print("story-placed", x, y, stage, slot, placed.kind, placed.x, placed.y)
            for slot in range(11):
                talk = story.talk_row((x, y), slot, stage)
                if talk:
                    print("story-talk", x, y, slot, stage, talk[0], -1 if talk[1] is None else talk[1])
            for col in range(16):
                new_stage = story.event_at((x, y), col, stage)
                if new_stage is not None:
                    print("story-event", x, y, col, stage, new_stage)
for (x, y), (col, row) in story.BOSS_DOORWAY.items():
    print("story-boss-doorway", x, y, col, row)
for door, opened in story.OPENED_DOOR.items():
    print("story-opened-door", door, opened)
for code in range(256):
    print("story-kind", code, story.kind_of_spawn(code))
)";

using Row = std::vector<int>;
using Tables = std::map<std::string, std::set<Row>>;

class CheckerTablesTest : public WorldTest {
 protected:
  // The tools' rows by tag; the script runs once for all the tests.
  const Tables& ToolTables() {
    static const Tables tables = [this] {
      data_.Write("dump_tables.py", kDumpTables);
      std::string cmd = std::string("python3 dump_tables.py ") + MILTEA_SOURCE_DIR + "/tools/world > tables.txt";
      EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
      std::ifstream in("tables.txt");
      Tables read;
      for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        Row row;
        for (int v; fields >> v;) row.push_back(v);
        read[tag].insert(row);
      }
      return read;
    }();
    EXPECT_TRUE(tables.contains("exit")) << "the tools' tables could not be read";
    return tables;
  }
  std::set<Row> Rows(const std::string& tag) {
    auto it = ToolTables().find(tag);
    return it == ToolTables().end() ? std::set<Row>{} : it->second;
  }
  // The story's own tables (tools/world/story.py) come with the route checker.
  bool HasStoryTables() { return ToolTables().contains("story"); }

  // The game in play in a room at a stage, as a probe starts it.
  Game& At(int x, int y, int stage) {
    Game& g = game();
    g.GameMode = gmPlay;
    g.RoomX = x;
    g.RoomY = y;
    g.StoryStage = stage;
    return g;
  }

  // Reads the message on screen to its end and whatever follows it, a page a
  // press of X.
  void ReadToTheEnd(Game& g) {
    HeldKeys page;
    page.virtual_keys = {VK_X};
    for (int press = 0; press < 50 && g.GameMode == gmDialogue; ++press) {
      sim_->platform().BeginTick(page);
      g.DialogueWait();
      sim_->platform().BeginTick(HeldKeys{});
      g.DialogueWait();
    }
    EXPECT_NE(g.GameMode, gmDialogue) << "message " << g.MsgNo << " does not end";
  }

  // Every place the hero can stand in a doorway of the room, with every story
  // stage and carried item: the exit the game takes from there, if any.
  template <typename Visit>
  void EachExitTaken(int room_x, int room_y, Visit visit) {
    Game& g = game();
    g.RoomX = room_x;
    g.RoomY = room_y;
    for (int stage = 0; stage <= 17; ++stage)
      for (int item = 0; item <= 2; ++item)
        for (int col = 0; col < 16; ++col)
          for (int row = 0; row < 10; ++row)
            for (int y : {32 * row, std::min(32 * row + 31, 288)}) {
              g.StoryStage = stage;
              g.Items[5] = static_cast<std::uint8_t>(item);
              g.HeroX = 32 * col;
              g.HeroY = y;
              if (const RoomExit* e = FindRoomExit(g)) visit(stage, item, col, row, *e);
            }
  }
};

// The two sides' rows compared one by one, so that a difference names the
// rows it is about.
void ExpectSameRows(const std::set<Row>& tool, const std::set<Row>& game, const std::string& columns) {
  std::vector<Row> only_game, only_tool;
  std::ranges::set_difference(game, tool, std::back_inserter(only_game));
  std::ranges::set_difference(tool, game, std::back_inserter(only_tool));
  EXPECT_THAT(only_game, ::testing::IsEmpty()) << "the game's rows the tool lacks; columns: " << columns;
  EXPECT_THAT(only_tool, ::testing::IsEmpty()) << "the tool's rows the game lacks; columns: " << columns;
}

// The tests of the route checker's own story tables, over an empty map.
class StoryTablesTest : public CheckerTablesTest {
 protected:
  void SetUp() override {
    Start(MapBytes());
    if (!HasStoryTables()) GTEST_SKIP() << "no tools/world/story.py";
  }
};

template <typename Visit>
void EachRoom(Visit visit) {
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) visit(x, y);
}

template <typename Visit>
void EachCell(Visit visit) {
  for (int col = 0; col < WorldLayer::kCols; ++col)
    for (int row = 0; row < WorldLayer::kRows; ++row) visit(col, row);
}

template <typename Visit>
void EachRoomAndStage(Visit visit) {
  EachRoom([&](int x, int y) {
    for (int stage = 0; stage <= 17; ++stage) visit(x, y, stage);
  });
}

TEST_F(CheckerTablesTest, ExitsAndTheRoomsWhereThePlaceChoosesAgreeWithTheGame) {
  Start(MapBytes());
  std::set<Row> taken;
  std::map<Row, Row> side_of_cell;  // (room, cell) -> the room the checker says it leads to
  for (const Row& s : Rows("side")) side_of_cell[{s[0], s[1], s[4], s[5]}] = {s[2], s[3]};
  std::set<Row> side_rooms;
  for (const Row& s : Rows("side")) side_rooms.insert({s[0], s[1]});
  std::map<Row, Row> wrong_side;  // room and doorway -> stage, item, where the game goes instead

  EachRoom([&](int x, int y) {
    std::map<std::pair<int, int>, std::set<Row>> by_stage_and_item;
    EachExitTaken(x, y, [&](int stage, int item, int col, int row, const RoomExit& e) {
      taken.insert({x, y, e.to_x, e.to_y, e.hero_x, e.hero_y});
      by_stage_and_item[{stage, item}].insert({e.to_x, e.to_y});
      auto side = side_of_cell.find({x, y, col, row});
      if (side != side_of_cell.end() && side->second != Row({e.to_x, e.to_y}))
        wrong_side.try_emplace({x, y, col, row}, Row{stage, item, e.to_x, e.to_y});
    });
    if (side_rooms.contains({x, y})) return;
    for (const auto& [when, destinations] : by_stage_and_item)
      EXPECT_EQ(destinations.size(), 1u) << "the hero's place chooses the exit of room (" << x << ", " << y
                                         << ") at stage " << when.first << ", but the checker lists no sides";
  });
  EXPECT_THAT(wrong_side, ::testing::IsEmpty())
      << "(room, doorway cell) -> (stage, carried item, the room the game goes to instead of the checker's)";
  ExpectSameRows(Rows("exit"), taken, "room left, room entered, where the hero arrives");
}

TEST_F(StoryTablesTest, StoryExitsAgreeWithTheGameAtEveryStageItemAndPlace) {
  Game& g = game();
  std::set<Row> game_rows;
  EachRoomAndStage([&](int x, int y, int stage) {
    for (int item = 0; item <= 2; ++item)
      for (int hero_x : {0, 224, 256, 288, 480})
        for (int hero_y : {0, 192, 200, 208, 288}) {
          At(x, y, stage).Items[5] = static_cast<std::uint8_t>(item);
          g.HeroX = hero_x;
          g.HeroY = hero_y;
          if (const RoomExit* e = FindRoomExit(g))
            game_rows.insert({x, y, stage, item, hero_x, hero_y, e->to_x, e->to_y, e->hero_x, e->hero_y,
                              e->story_stage});
        }
  });
  ExpectSameRows(Rows("story-exit"), game_rows,
                 "room, stage, carried item, hero's place, then the room entered, the place, the new stage");
}

TEST_F(CheckerTablesTest, NewGameStartsWhereTheToolsLook) {
  Game& g = Start(MapBytes());
  g.SetPlayStartValues();
  std::set<Row> start = {{g.RoomX, g.RoomY, g.HeroX, g.HeroY}};
  EXPECT_EQ(Rows("new-game"), start);
  if (HasStoryTables()) {
    EXPECT_EQ(Rows("story-new-game"), start);
  }
}

// Every room entered at every stage over a map of one plain tile: the cells
// the story writes, the doorways among them, and the cells it covers only
// until a stage (where a beaten boss's doorway is, held in the map itself).
TEST_F(CheckerTablesTest, WhatTheStoryWritesIntoRoomsAgreesWithTheGame) {
  constexpr int kPlain = 100;
  MapBytes map;
  EachRoom([&](int x, int y) { EachCell([&](int col, int row) { map.Tile(x, y, col, row, kPlain); }); });
  Game& g = Start(map);

  std::set<Row> writes, opened, covers;
  std::map<Row, int> stages_written;  // room and cell -> at how many stages the story writes it
  EachRoomAndStage([&](int x, int y, int stage) {
    EachCell([&](int col, int row) { g.TileLayer.Set(x, y, col, row, kPlain); });
    Enter(x, y, stage);
    EachCell([&](int col, int row) {
      int t = g.TileLayer.At(x, y, col, row);
      if (t == kPlain) return;
      writes.insert({x, y, stage, col, row, t});
      stages_written[{x, y, col, row}] += 1;
      if (t == kDoorway) opened.insert({x, y, col, row});
      else covers.insert({x, y, col, row});
    });
  });
  std::set<Row> covered;
  for (const Row& cell : covers)
    if (stages_written[cell] < 18) covered.insert(cell);

  std::set<Row> story_opened;
  for (const Row& d : Rows("story-doorway"))
    if (!Rows("boss-doorway").contains(d)) story_opened.insert(d);
  ExpectSameRows(story_opened, opened, "doorways the story writes: room, then cell");
  ExpectSameRows(Rows("boss-doorway"), covered, "doorways covered until a boss is beaten: room, then cell");
  if (!HasStoryTables()) return;
  ExpectSameRows(Rows("story-override"), writes, "room, stage, then the cell and the code written");
  ExpectSameRows(Rows("story-boss-doorway"), covered, "doorways covered until a boss is beaten: room, then cell");
}

// Every room entered at every stage with an empty spawn layer: what the story
// alone puts into the creature slots.
TEST_F(StoryTablesTest, StoryPlacementsOfCreaturesAgreeWithTheGame) {
  Game& g = game();
  std::set<Row> placed;
  EachRoomAndStage([&](int x, int y, int stage) {
    Enter(x, y, stage);
    for (int slot = 0; slot < kCreatureSlots; ++slot) {
      const CreatureSlot& c = g.Creatures[slot];
      if (c.Kind != 0 || c.X != 0 || c.Y != 0) placed.insert({x, y, stage, slot, c.Kind, c.X, c.Y});
    }
  });
  ExpectSameRows(Rows("story-placed"), placed, "room, stage, slot, then kind, x and y");
}

// Every trigger cell's column in every room at every stage: the stage the
// game's story event moves to.
TEST_F(CheckerTablesTest, TriggerCellsAndStoryEventsAgreeWithTheGame) {
  Game& g = Start(MapBytes());
  std::set<Row> events;
  std::map<Row, std::set<int>> columns;  // room -> the columns where an event fires
  EachRoomAndStage([&](int x, int y, int stage) {
    for (int col = 0; col < WorldLayer::kCols; ++col) {
      At(x, y, stage).Step = col;
      g.CheckStoryEvent();
      if (g.StoryStage == stage) continue;
      events.insert({x, y, col, stage, g.StoryStage});
      columns[{x, y}].insert(col);
    }
  });
  std::set<Row> triggers;
  for (const auto& [room, cols] : columns) {
    if (cols.size() == WorldLayer::kCols) triggers.insert({room[0], room[1], -1});
    else
      for (int col : cols) triggers.insert({room[0], room[1], col});
  }
  ExpectSameRows(Rows("trigger"), triggers, "rooms with a story event, then its column (-1: any)");
  if (HasStoryTables()) {
    ExpectSameRows(Rows("story-event"), events, "room, column, stage, then the new stage");
  }
}

// Up beside a character in every slot of every room at every stage: the
// message the game answers with, and the stage the story has reached once
// the message is read.
TEST_F(StoryTablesTest, TalksAgreeWithTheGame) {
  Game& g = game();
  std::set<Row> talks;
  EachRoomAndStage([&](int x, int y, int stage) {
    for (int slot = 0; slot < kCreatureSlots; ++slot) {
      At(x, y, stage).Creatures[slot].Kind = 1;  // someone to talk to, not the save point or the statue
      g.Cur = slot;
      g.MsgNo = 1;  // Up was pressed
      g.TouchCreature();
      if (g.GameMode != gmDialogue) continue;
      int message = g.MsgNo;
      ReadToTheEnd(g);  // a message that gives a sword moves the story on at its end
      talks.insert({x, y, slot, stage, message, g.StoryStage == stage ? -1 : g.StoryStage});
    }
  });
  ExpectSameRows(Rows("story-talk"), talks, "room, slot, stage, then the message and the new stage (-1: none)");
}

TEST_F(StoryTablesTest, OpenedDoorsAndSpawnKindsAgreeWithTheGame) {
  std::set<Row> doors, kinds;
  for (int door = 224; door <= 228; ++door) doors.insert({door, OpenedDoorCode(door)});
  for (int code = 0; code < 256; ++code) kinds.insert({code, code >= 1 && code <= 199 ? KindOfSpawnCode(code) : 0});
  ExpectSameRows(Rows("story-opened-door"), doors, "door, then the tile it leaves");
  ExpectSameRows(Rows("story-kind"), kinds, "spawn code, then the kind it gives");
}

}  // namespace
}  // namespace miltea
