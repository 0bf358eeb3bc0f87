#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world_fixture.h"

namespace miltea {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::WorldTest;

class RoomExitTest : public WorldTest {
 protected:
  void SetUp() override { Start(testing::TestWorld()); }

  // Up in a doorway: the hero at (x, y) of room (room_x, room_y).
  void TakeDoorway(int room_x, int room_y, int x, int y) {
    Game& g = game();
    g.RoomX = room_x;
    g.RoomY = room_y;
    g.HeroX = x;
    g.HeroY = y;
    g.ChangeRoom();
  }
  std::vector<std::string> Sounds() { return sim_->platform().TakeSoundLog(); }
};

TEST_F(RoomExitTest, TheHerosPlaceDecidesBetweenTwoDoorways) {
  const struct {
    int room_x, room_y, x, y;
    int to_x, to_y, hero_x, hero_y, hp;
  } cases[] = {
      // (4, 0): left of x = 256 to (1, 5), right of it to (5, 7); at 256 neither.
      {4, 0, 224, 256, 1, 5, 40, 256, 3},
      {4, 0, 288, 256, 5, 7, 408, 256, 3},
      {4, 0, 256, 256, 4, 0, 256, 256, 3},
      // (0, 2): the same, and the right one heals.
      {0, 2, 224, 256, 0, 3, 40, 32, 3},
      {0, 2, 448, 256, 0, 12, 40, 256, 16},
      {0, 2, 256, 256, 0, 2, 256, 256, 3},
      // (2, 10): 256 and beyond go to (2, 9).
      {2, 10, 224, 32, 3, 9, 40, 256, 3},
      {2, 10, 256, 32, 2, 9, 40, 256, 3},
      // (6, 0): below y = 200 to (6, 1); 200 itself and above to (3, 1), healed.
      {6, 0, 32, 208, 6, 1, 40, 96, 3},
      {6, 0, 32, 200, 3, 1, 40, 256, 16},
      {6, 0, 256, 64, 3, 1, 40, 256, 16},
      // A room no row leaves from: nothing moves.
      {5, 0, 96, 256, 5, 0, 96, 256, 3},
  };
  for (const auto& c : cases) {
    game().HeroHP = 3;
    game().MusicNo = 0;
    TakeDoorway(c.room_x, c.room_y, c.x, c.y);
    const Game& g = game();
    EXPECT_EQ(std::vector<int>({g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.HeroHP}),
              std::vector<int>({c.to_x, c.to_y, c.hero_x, c.hero_y, c.hp}))
        << "from (" << c.room_x << ", " << c.room_y << ") at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(RoomExitTest, CarriedItemAndStageSelectRows) {
  Game& g = game();
  // Leaving the wizard's hall with the bell goes home and moves the story on.
  g.Items[5] = 1;
  g.StoryStage = 3;
  TakeDoorway(4, 2, 32, 256);
  EXPECT_EQ(std::vector<int>({g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.StoryStage, g.HeroHP}),
            std::vector<int>({4, 0, 152, 256, 7, 16}));
  // With the herb it is the plain way back to (3, 2).
  g.Items[5] = 2;
  TakeDoorway(4, 2, 32, 256);
  EXPECT_EQ(std::vector<int>({g.RoomX, g.RoomY, g.HeroX, g.StoryStage}), std::vector<int>({3, 2, 440, 7}));
  // The herb out of (2, 9) leads home and sets stage 12, whatever the stage.
  g.StoryStage = 16;
  TakeDoorway(2, 9, 32, 256);
  EXPECT_EQ(std::vector<int>({g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.StoryStage}),
            std::vector<int>({4, 1, 248, 160, 12}));
  // (3, 0) opens at stage 8.
  g.StoryStage = 7;
  TakeDoorway(3, 0, 352, 256);
  EXPECT_EQ(g.RoomX * 10 + g.RoomY, 30);
  g.StoryStage = 8;
  TakeDoorway(3, 0, 352, 256);
  EXPECT_EQ(g.RoomX * 10 + g.RoomY, 55);
}

TEST_F(RoomExitTest, NoMatchingRowStillEntersTheRoomAfresh) {
  Game& g = game();
  g.RoomX = 1;
  g.RoomY = 1;
  g.EnterRoom();
  g.Creatures[0].Kind = 0;  // the bell picked up
  g.StoryStage = 7;
  TakeDoorway(3, 0, 352, 256);  // too early for (3, 0)'s doorway
  EXPECT_EQ(g.RoomX * 10 + g.RoomY, 30);
  TakeDoorway(1, 1, 352, 256);
  EXPECT_EQ(g.RoomX * 10 + g.RoomY, 10);
  TakeDoorway(1, 0, 448, 256);
  EXPECT_EQ(g.Creatures[0].Kind, 26) << "the room was entered again: the bell is back in its slot";
}

TEST_F(RoomExitTest, MusicSwitchesOnlyWhenTheTuneChanges) {
  Game& g = game();
  // Into the winged cat's clearing at stage 8: from the first field tune to the boss tune.
  g.MusicNo = 0;
  g.StoryStage = 8;
  TakeDoorway(6, 1, 32, 96);
  EXPECT_THAT(Sounds(), ElementsAre("bgm1 Notify false", "bgm1 Stop", "bgm3 Rewind", "bgm3 Play", "bgm3 Notify true"));
  EXPECT_EQ(g.MusicNo, 2);
  EXPECT_EQ(g.MusicSwitched, 0);

  // Out to the village (tune 1), and back (tune 0): only the switch to the
  // first field tune is marked.
  g.MusicNo = 0;
  TakeDoorway(6, 0, 256, 64);
  EXPECT_THAT(Sounds(), ElementsAre("bgm1 Notify false", "bgm1 Stop", "bgm2 Rewind", "bgm2 Play", "bgm2 Notify true"));
  EXPECT_EQ(g.MusicSwitched, 0);
  TakeDoorway(3, 1, 32, 256);
  EXPECT_THAT(Sounds(), ElementsAre("bgm2 Notify false", "bgm2 Stop", "bgm1 Rewind", "bgm1 Play", "bgm1 Notify true"));
  EXPECT_EQ(g.MusicSwitched, 1);

  // Rows with the tune already playing leave the players alone.
  g.MusicSwitched = 0;
  g.MusicNo = 1;
  TakeDoorway(1, 0, 448, 256);
  TakeDoorway(1, 1, 32, 256);
  EXPECT_EQ(g.MusicNo, 1);
  EXPECT_THAT(Sounds(), IsEmpty());
  // So does a doorway that leads nowhere.
  TakeDoorway(5, 0, 96, 256);
  EXPECT_THAT(Sounds(), IsEmpty());
  EXPECT_EQ(g.MusicSwitched, 0);
}

// The test world's doorway pair: (14, 8) of room (1, 0) and (1, 8) of (1, 1).
TEST_F(RoomExitTest, TheDoorwayPairOfTheTestWorld) {
  Game& g = game();
  TakeDoorway(1, 0, 448, 256);
  EXPECT_EQ(g.RoomX * 10 + g.RoomY, 11);
  EXPECT_EQ(g.TileLayer.At(1, 1, 1, 8), 229);
  TakeDoorway(1, 1, 32, 256);
  EXPECT_EQ(std::vector<int>({g.RoomX, g.RoomY, g.HeroX, g.HeroY}), std::vector<int>({1, 0, 120, 256}));
}

}  // namespace
}  // namespace miltea
