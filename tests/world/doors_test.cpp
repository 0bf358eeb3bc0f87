#include <gtest/gtest.h>

#include "world/world_fixture.h"

namespace miltea {
namespace {

using testing::WorldTest;

class DoorTest : public WorldTest {
 protected:
  // The hero in room (1, 0) of the test world, on row 8, facing a door.
  void Face(int facing, int step) {
    Game& g = game();
    g.Facing = facing;
    g.Step = step;
    g.Cursor = 8;
    g.TileAction();
  }
  bool Painted(int col, int row, int code) {
    const Game& g = game();
    for (int y = 0; y < 32; y += 5)
      for (int x = 0; x < 32; x += 5)
        if (g.Form2.Image2.picture.At(32 * col + x, 32 * row + y) !=
            g.Form2.Image4.picture.At(32 * (code % 32) + x, 32 * (code / 32) + y))
          return false;
    return true;
  }
};

TEST_F(DoorTest, AKeyOpensTheDoorInFrontForGood) {
  Game& g = Start(testing::TestWorld());
  Enter(1, 0);
  // Facing right from column 3 the door is the next column: the blue door.
  Face(0, 3);
  EXPECT_EQ(g.TileLayer.At(1, 0, 4, 8), 1);
  EXPECT_TRUE(Painted(4, 8, 1));
  EXPECT_EQ(g.SpecialState[0], 0);
  EXPECT_EQ(g.SpecialState[1], 2);
  // Facing left the door is the hero's own column: the cyan door leaves sky.
  Face(1, 12);
  EXPECT_EQ(g.TileLayer.At(1, 0, 12, 8), 0);
  EXPECT_TRUE(Painted(12, 8, 0));
  EXPECT_EQ(g.SpecialState[4], 0);
  // Orange, magenta, green: what each leaves behind.
  Face(0, 5);
  Face(0, 7);
  Face(1, 10);
  EXPECT_EQ(g.TileLayer.At(1, 0, 6, 8), 2);
  EXPECT_EQ(g.TileLayer.At(1, 0, 8, 8), 65);
  EXPECT_EQ(g.TileLayer.At(1, 0, 10, 8), 71);

  // Climbing (Facing 2) does nothing at all.
  g.TileLayer.Set(1, 0, 5, 8, 226);
  Face(2, 4);
  EXPECT_EQ(g.TileLayer.At(1, 0, 5, 8), 226);

  // Leaving and coming back: the doors stay open.
  Enter(1, 1);
  Enter(1, 0);
  EXPECT_TRUE(Painted(4, 8, 1));
  EXPECT_TRUE(Painted(12, 8, 0));
}

TEST_F(DoorTest, NotADoorOrNotRegistered) {
  Game& g = Start(testing::TestWorld());
  Enter(1, 0);
  const auto before = g.SpecialState;
  // Sky in front: it is repainted as it is, no state changes.
  Face(0, 4);
  EXPECT_EQ(g.TileLayer.At(1, 0, 5, 8), 0);
  EXPECT_EQ(g.SpecialState, before);
  // A door put there in play, with no registry entry: it opens all the same.
  g.TileLayer.Set(1, 0, 2, 5, 227);
  g.Cursor = 5;
  g.Facing = 0;
  g.Step = 1;
  g.TileAction();
  EXPECT_EQ(g.TileLayer.At(1, 0, 2, 5), 71);
  EXPECT_EQ(g.SpecialState, before);
  // At the room's right edge the cell looked at is the border: it reads 0
  // and nothing is written there.
  Face(0, 15);
  EXPECT_EQ(g.TileLayer.At(1, 0, 16, 8), 0);
}

}  // namespace
}  // namespace miltea
