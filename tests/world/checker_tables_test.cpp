// The world checker (tools/world/rules.py) keeps its own copy of the game's
// exits, of the rooms where the hero's place picks the exit, of where a new
// game starts and of the doorways the story opens, so that it can refuse a
// world that breaks them. These tests read the checker's tables through
// Python and hold them to what the game does: a row changed on one side only
// fails here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "world/room_exits.h"
#include "world/tile_codes.h"
#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::MapBytes;
using testing::WorldTest;

// One line per row of the checker's tables: a tag, then numbers.
constexpr const char* kDumpTables = R"(import sys
sys.path.insert(0, sys.argv[1])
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
)";

using Row = std::vector<int>;

class CheckerTablesTest : public WorldTest {
 protected:
  // The checker's rows by tag, read once per test.
  std::map<std::string, std::set<Row>> CheckerTables() {
    data_.Write("dump_tables.py", kDumpTables);
    std::string cmd = std::string("python3 dump_tables.py ") + MILTEA_SOURCE_DIR + "/tools/world > tables.txt";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in("tables.txt");
    std::map<std::string, std::set<Row>> tables;
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string tag;
      fields >> tag;
      Row row;
      for (int v; fields >> v;) row.push_back(v);
      tables[tag].insert(row);
    }
    EXPECT_FALSE(tables["exit"].empty()) << "the checker's tables could not be read";
    return tables;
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

TEST_F(CheckerTablesTest, ExitsAndTheRoomsWhereThePlaceChoosesAgreeWithTheGame) {
  Start(MapBytes());
  auto tables = CheckerTables();
  std::set<Row> taken;
  std::map<Row, Row> side_of_cell;  // (room, cell) -> the room the checker says it leads to
  for (const Row& s : tables["side"]) side_of_cell[{s[0], s[1], s[4], s[5]}] = {s[2], s[3]};
  std::map<Row, Row> wrong_side;  // room and doorway -> stage, item, where the game goes instead
  std::set<Row> side_rooms;
  for (const Row& s : tables["side"]) side_rooms.insert({s[0], s[1]});

  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      std::map<std::pair<int, int>, std::set<Row>> by_stage_and_item;
      EachExitTaken(x, y, [&](int stage, int item, int col, int row, const RoomExit& e) {
        taken.insert({x, y, e.to_x, e.to_y, e.hero_x, e.hero_y});
        by_stage_and_item[{stage, item}].insert({e.to_x, e.to_y});
        auto side = side_of_cell.find({x, y, col, row});
        if (side != side_of_cell.end() && side->second != Row({e.to_x, e.to_y}))
          wrong_side.try_emplace({x, y, col, row}, Row{stage, item, e.to_x, e.to_y});
      });
      if (side_rooms.contains({x, y})) continue;
      for (const auto& [when, destinations] : by_stage_and_item)
        EXPECT_EQ(destinations.size(), 1u) << "the hero's place chooses the exit of room (" << x << ", " << y
                                           << ") at stage " << when.first << ", but the checker lists no sides";
    }
  EXPECT_THAT(wrong_side, ::testing::IsEmpty())
      << "(room, doorway cell) -> (stage, carried item, the room the game goes to instead of the checker's)";
  EXPECT_EQ(tables["exit"], taken) << "rows: room left, room entered, where the hero arrives";
}

TEST_F(CheckerTablesTest, NewGameStartsWhereTheCheckerLooks) {
  Game& g = Start(MapBytes());
  auto tables = CheckerTables();
  g.SetPlayStartValues();
  EXPECT_EQ(tables["new-game"], std::set<Row>({{g.RoomX, g.RoomY, g.HeroX, g.HeroY}}));
}

// Every room entered at every stage over a map of one plain tile: the cells
// the story writes a doorway into, and the cells it covers only until a stage
// (where a beaten boss's doorway is, held in the map itself).
TEST_F(CheckerTablesTest, DoorwaysTheStoryOpensAgreeWithTheGame) {
  constexpr int kPlain = 100;
  MapBytes map;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y)
      for (int col = 0; col < WorldLayer::kCols; ++col)
        for (int row = 0; row < WorldLayer::kRows; ++row) map.Tile(x, y, col, row, kPlain);
  Game& g = Start(map);
  auto tables = CheckerTables();

  std::set<Row> opened, covered;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      std::map<Row, int> stages_written;
      std::set<Row> covers;
      for (int stage = 0; stage <= 17; ++stage) {
        for (int col = 0; col < WorldLayer::kCols; ++col)
          for (int row = 0; row < WorldLayer::kRows; ++row) g.TileLayer.Set(x, y, col, row, kPlain);
        Enter(x, y, stage);
        for (int col = 0; col < WorldLayer::kCols; ++col)
          for (int row = 0; row < WorldLayer::kRows; ++row) {
            int t = g.TileLayer.At(x, y, col, row);
            if (t == kPlain) continue;
            stages_written[{x, y, col, row}] += 1;
            if (t == kDoorway) opened.insert({x, y, col, row});
            else covers.insert({x, y, col, row});
          }
      }
      for (const Row& cell : covers)
        if (stages_written[cell] < 18) covered.insert(cell);
    }

  std::set<Row> story_opened;
  for (const Row& d : tables["story-doorway"])
    if (!tables["boss-doorway"].contains(d)) story_opened.insert(d);
  EXPECT_EQ(story_opened, opened) << "doorways the story writes: room, then cell";
  EXPECT_EQ(tables["boss-doorway"], covered) << "doorways covered until a boss is beaten: room, then cell";
}

}  // namespace
}  // namespace miltea
