/*
 * Runs the game's map loader on small maps built in memory and checks what ends up in the tile
 * layer, the spawn layer and the registry of locked doors and items. Most tests load through the
 * fixture's start, and two also call LoadMap again on a running game. The two paths treat a bad
 * map differently: at the start a missing or overfull file throws StartupError, while in play the
 * loader writes a warning to stderr and returns. The registry is a pair of parallel arrays,
 * SpecialTiles and SpecialState, with Cur as the number of entries filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::MapBytes;
using testing::WorldTest;
using Entry = std::tuple<int, int, int, int, int>;  // RoomX, RoomY, Col, Row, SpecialState

// Joins both arrays by index and keeps the unused tail, so a test can also see that entries past
// the last door or item are all zero.
std::vector<Entry> Registry(const Game& g) {
  std::vector<Entry> entries;
  for (int j = 0; j < kSpecialTiles; ++j) {
    const SpecialTile& e = g.SpecialTiles[j];
    // The state tells what is still there: door code 224 gives 1, 225 gives 2, an item gives 6,
    // and 0 means opened or taken.
    entries.emplace_back(e.RoomX, e.RoomY, e.Col, e.Row, g.SpecialState[j]);
  }
  return entries;
}

class MapFileTest : public WorldTest {
 protected:
  // Returns the message of the StartupError, or an empty string when the game starts.
  std::string StartupFailure(const std::string& file) {
    try {
      StartWith(file);
    } catch (const StartupError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(MapFileTest, RegistryHoldsEveryDoorThenEveryItemInFileOrder) {
  Game& g = Start(testing::TestWorld());
  const std::vector<Entry> expected = {
      // Doors: room row 0 before room row 2 before room row 3, whatever the column.
      {1, 0, 4, 8, 1}, {1, 0, 6, 8, 2}, {1, 0, 8, 8, 3}, {1, 0, 10, 8, 4}, {1, 0, 12, 8, 5},
      {3, 2, 5, 7, 1}, {0, 3, 2, 4, 4},
      // Items: tile row 3 of both top rooms before tile row 8 of either.
      {0, 0, 13, 3, 6}, {1, 0, 7, 3, 6}, {0, 0, 12, 8, 6}, {1, 0, 1, 8, 6}, {1, 0, 2, 8, 6},
      {1, 0, 3, 8, 6}, {1, 1, 3, 8, 6}, {1, 1, 5, 8, 6}, {0, 3, 9, 8, 6}};
  std::vector<Entry> registry = Registry(g);
  EXPECT_EQ(std::vector<Entry>(registry.begin(), registry.begin() + expected.size()), expected);
  for (std::size_t j = expected.size(); j < registry.size(); ++j)
    EXPECT_EQ(registry[j], Entry(0, 0, 0, 0, 0)) << "entry " << j;
  // Seven doors and nine items make 16, so Cur is also the index of the first free entry.
  EXPECT_EQ(g.Cur, static_cast<int>(expected.size()));
  // These two codes reach their layers but have no entry in the list above: being loaded does not
  // mean being registered.
  EXPECT_EQ(g.TileLayer.At(1, 0, 14, 8), 229);
  EXPECT_EQ(g.SpawnLayer.At(1, 1, 11, 8), 110);
}

TEST_F(MapFileTest, LoadingAgainGivesTheSameRegistryWithEveryDoorClosedAndItemBack) {
  Game& g = Start(testing::TestWorld());
  const std::vector<Entry> first = Registry(g);
  g.TileLayer.Set(1, 0, 4, 8, 1);  // a door opened and an item taken in play
  g.SpecialState[0] = 0;
  // Entries 0 to 6 are the doors, so entry 9 is the third item, the one in room (0, 0) at column
  // 12, row 8.
  g.SpecialState[9] = 0;
  g.GameMode = gmGameOver;
  g.LoadMap();
  EXPECT_EQ(Registry(g), first);
  EXPECT_EQ(g.TileLayer.At(1, 0, 4, 8), 224);
}

TEST_F(MapFileTest, CellsBeyondARoomOrTheWorldReadZero) {
  // With each cell of all 7 x 13 rooms nonzero, a lookup that slipped into a neighbouring room
  // would return 9 or 255 instead of 0.
  MapBytes map;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 7; ++x)
      for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 16; ++c) map.Tile(x, y, c, r, 9).Spawn(x, y, c, r, 255);
  Game& g = Start(map);
  EXPECT_EQ(g.TileLayer.At(3, 4, 0, 0), 9);
  const int outside[][4] = {{3, 4, -1, 5}, {3, 4, 16, 5}, {3, 4, 5, -1}, {3, 4, 5, 10}, {-1, 4, 5, 5},
                            {7, 4, 5, 5},  {3, -1, 5, 5}, {3, 13, 5, 5}, {0, 0, -1, -1}, {6, 12, 16, 10},
                            // Far beyond the stored border, as a creature swimming off could ask.
                            {3, 4, 40, 5}, {3, 4, -9, 5}, {9, 4, 5, 5},  {3, 4, 5, 200}};
  for (const auto& p : outside) {
    EXPECT_EQ(g.TileLayer.At(p[0], p[1], p[2], p[3]), 0) << p[0] << "," << p[1] << " " << p[2] << "," << p[3];
    EXPECT_EQ(g.SpawnLayer.At(p[0], p[1], p[2], p[3]), 0);
  }
}

TEST_F(MapFileTest, ShortFileLoadsWhatItHoldsAndWarnsOnce) {
  MapBytes map;
  map.Tile(2, 4, 3, 5, 11).Tile(2, 4, 4, 5, 225).Tile(2, 4, 5, 5, 226).Spawn(0, 0, 3, 3, 78);
  // The file ends right after the orange door: the magenta door and the whole
  // spawn layer are not in it.
  std::string cut = map.bytes().substr(0, 6 + MapBytes::Offset(2, 4, 4, 5) + 1);
  ::testing::internal::CaptureStderr();
  Game& g = StartWith(cut);
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(g.TileLayer.At(2, 4, 3, 5), 11);
  EXPECT_EQ(g.TileLayer.At(2, 4, 4, 5), 225);
  EXPECT_EQ(g.TileLayer.At(2, 4, 5, 5), 0);
  EXPECT_EQ(g.SpawnLayer.At(0, 0, 3, 3), 0);
  EXPECT_EQ(Registry(g)[0], Entry(2, 4, 4, 5, 2));
  EXPECT_EQ(Registry(g)[1], Entry(0, 0, 0, 0, 0));
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
  // 29126 is 6 leading bytes plus two layers of 7 x 13 rooms with 16 x 10 cells, 14560 bytes each.
  EXPECT_NE(warnings.find("map.mpr: the file holds " + std::to_string(cut.size()) + " of the map's 29126 bytes"),
            std::string::npos)
      << warnings;
}

TEST_F(MapFileTest, TrailingBytesAreIgnored) {
  MapBytes map;
  // The last cell of the last room, so the extra bytes follow it directly. They are 0xE0, or 224,
  // a door code that would show up in the registry if read.
  map.Spawn(6, 12, 15, 9, 80);
  ::testing::internal::CaptureStderr();
  Game& g = StartWith(map.bytes() + std::string(500, '\xE0'));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Registry(g)[0], Entry(6, 12, 15, 9, 6));
  EXPECT_EQ(Registry(g)[1], Entry(0, 0, 0, 0, 0));
}

TEST_F(MapFileTest, MissingOrOverfullMapStopsTheStart) {
  // 202 doors of all colours along the top rows of the rooms.
  auto door = [](MapBytes& m, int n, int code) { m.Tile(n % 7, n / 70, (n / 7) % 10, 0, code); };
  MapBytes overfull;
  for (int n = 0; n < 202; ++n) door(overfull, n, 224 + n % 5);
  data_.Remove("map.mpr");
  try {
    Simulator sim(KeyScript{}, 1);
    ADD_FAILURE() << "started without a map";
  } catch (const StartupError& e) {
    EXPECT_STREQ(e.what(), "\"map.mpr\" cannot be opened: the file is missing");
  }
  EXPECT_EQ(StartupFailure(overfull.bytes()),
            "\"map.mpr\" is not a valid world map: it holds 202 locked doors and items, the game keeps 201 at most");
  // Code 0 overwrites the door written last, n = 201, in room (5, 2) at column 8.
  door(overfull, 201, 0);  // 201 fit
  EXPECT_EQ(StartupFailure(overfull.bytes()), "");
}

TEST_F(MapFileTest, ReloadInPlayKeepsGoingOnAMapThatWentBad) {
  MapBytes map;
  map.Tile(1, 1, 5, 5, 227);
  Game& g = Start(map);
  g.GameMode = gmGameOver;

  // 205 keys: registration stops at the table's end, with a warning.
  MapBytes overfull;
  for (int n = 0; n < 205; ++n) overfull.Spawn(0, n / 160, n % 16, (n / 16) % 10, 78);
  data_.Write("map.mpr", overfull.bytes());
  ::testing::internal::CaptureStderr();
  g.LoadMap();
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("holds 205 locked doors and items"), std::string::npos) << warnings;
  // The warning counts all 205 keys, but Cur stops at the table's size.
  EXPECT_EQ(g.Cur, kSpecialTiles);
  EXPECT_EQ(Registry(g)[200], Entry(0, 1, 8, 2, 6));  // the 201st key: 160 in room (0, 0), then 41
  // The door of the first map is gone: an overfull map still replaces the layers when loaded in
  // play.
  EXPECT_EQ(g.TileLayer.At(1, 1, 5, 5), 0);

  // No file at all: the world stays as it was, the registry is empty.
  data_.Remove("map.mpr");
  ::testing::internal::CaptureStderr();
  g.LoadMap();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "map.mpr: cannot be opened: the file is missing; the world stays as it was\n");
  // The layer keeps the key from the overfull map, the last one read, although its registry entry
  // has been cleared.
  EXPECT_EQ(g.SpawnLayer.At(0, 1, 8, 2), 78);
  EXPECT_EQ(Registry(g)[0], Entry(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace miltea
