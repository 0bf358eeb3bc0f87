// A locked door with an item lying on it: two registry entries in one cell,
// the door's and the item's, each with its own type code. Whatever the hero
// has done with them, the save the game writes must be one it accepts.
#include <gtest/gtest.h>

#include <string>

#include "save/save_record.h"
#include "world/world_fixture.h"

namespace miltea::testing {
namespace {

class DoorAndItemTest : public WorldTest {};

TEST_F(DoorAndItemTest, EverySaveOfTheSharedCellIsAccepted) {
  MapBytes map;
  map.Tile(2, 3, 6, 5, 226);   // a magenta door...
  map.Spawn(2, 3, 6, 5, 78);   // ...with a key on it
  map.Tile(2, 3, 9, 5, 224);   // a blue door alone
  map.Spawn(2, 3, 11, 5, 79);  // the bell alone
  Game& g = Start(map);
  // LoadMap's numbering: the doors in reading order, then the items.
  ASSERT_EQ(g.SpecialState[0], 3);
  ASSERT_EQ(g.SpecialState[1], 1);
  ASSERT_EQ(g.SpecialState[2], 6);
  ASSERT_EQ(g.SpecialState[3], 6);
  EXPECT_EQ(RegisteredTypeCode(g, 0), 3);
  EXPECT_EQ(RegisteredTypeCode(g, 2), 6) << "the key keeps its own code";

  g.HeroHP = 16;
  const struct {
    const char* what;
    bool door_open, key_taken;
  } cases[] = {
      {"both in place", false, false},
      {"key taken, door closed", false, true},
      {"door opened, key lying", true, false},
      {"both gone", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.TileLayer.Set(2, 3, 6, 5, c.door_open ? 65 : 226);
    g.SpecialState[0] = c.door_open ? 0 : 3;
    g.SpecialState[2] = c.key_taken ? 0 : 6;
    std::string why;
    EXPECT_TRUE(CheckSaveRecord(g, EncodeSaveRecord(g), &why)) << why;

    // Each entry still refuses the other's code.
    SaveRecord swapped = EncodeSaveRecord(g);
    swapped[38 + 0] = 6;
    EXPECT_FALSE(CheckSaveRecord(g, swapped, nullptr)) << "the door marked an item";
    swapped = EncodeSaveRecord(g);
    swapped[38 + 2] = 3;
    EXPECT_FALSE(CheckSaveRecord(g, swapped, nullptr)) << "the key marked a door";
  }
}

}  // namespace
}  // namespace miltea::testing
