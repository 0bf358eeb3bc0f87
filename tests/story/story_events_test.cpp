// Story trigger cells: the event table by stage, room and column, the two
// fights it starts, and the road from a trigger through its message to the
// stage it gives.
#include <string>
#include <vector>

#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

class StoryEventTest : public PlayFixture {
 protected:
  static constexpr Pixel kOldSaved = 0x123456;  // what Form2.Image1 held before the call

  // The play tick's call for a hero standing in `col` of room (x, y).
  void Trigger(int room_x, int room_y, int col, int stage) {
    Game& g = game();
    g.RoomX = room_x;
    g.RoomY = room_y;
    g.StoryStage = stage;
    g.Step = col;
    g.Cursor = 8;
    g.MsgNo = 77;
    g.Cur = 9;
    g.Form2.Image1.picture.FillRect(0, 0, 512, 384, kOldSaved);
    g.Form1.Image1.picture.FillRect(0, 0, 512, 320, 0x00A0B0);
    g.Form1.Image1.picture.FillRect(100, 100, 132, 132, 0x00FF00);  // something to recognise
    TakeSounds();
    g.CheckStoryEvent();
  }
  bool PlayAreaSaved() {
    const Picture& saved = game().Form2.Image1.picture;
    return saved.At(0, 0) == 0x00A0B0 && saved.At(110, 110) == 0x00FF00 && saved.At(511, 319) == 0x00A0B0 &&
           saved.At(0, 320) == kOldSaved;  // the strip is not part of the copy
  }
};

TEST_F(StoryEventTest, EachRowFiresAtItsStageAndRoomAndOnlyThere) {
  constexpr int kNone = -1;
  struct Case {
    int room_x, room_y, col, stage;
    int message;  // kNone: only the copy happens
    int stage_after;
  } cases[] = {
      // The forest path: column 12 first, then column 13.
      {3, 4, 12, 1, 8, 2},        {3, 4, 13, 1, kNone, 1},    {3, 4, 13, 2, 9, 3},
      {3, 4, 12, 2, kNone, 2},    {3, 4, 12, 0, kNone, 0},    {3, 4, 13, 3, kNone, 3},
      // The shrine, the town wizard, the last room: any column, one stage each.
      {3, 0, 2, 13, 29, 14},      {3, 0, 9, 12, kNone, 12},   {3, 0, 9, 14, kNone, 14},
      {4, 0, 5, 14, 31, 15}, {4, 0, 5, 13, kNone, 13},   {4, 0, 5, 15, kNone, 15},
      {3, 8, 7, 16, 35, 17},      {3, 8, 7, 15, kNone, 15},   {3, 8, 7, 17, kNone, 17},
      // The wizard's room at any stage below 4.
      {4, 2, 1, 0, 10, 4},        {4, 2, 14, 3, 10, 4},       {4, 2, 1, 4, kNone, 4},
      {4, 2, 1, 5, kNone, 5},
      // A trigger cell in a room without a row.
      {3, 5, 12, 1, kNone, 1},
  };
  for (const Case& c : cases) {
    Start();
    Trigger(c.room_x, c.room_y, c.col, c.stage);
    const Game& g = game();
    std::string what = "room " + std::to_string(c.room_x) + "," + std::to_string(c.room_y) + " column " +
                       std::to_string(c.col) + " stage " + std::to_string(c.stage);
    EXPECT_TRUE(PlayAreaSaved()) << what;
    EXPECT_EQ(g.StoryStage, c.stage_after) << what;
    if (c.message == kNone) {
      EXPECT_EQ(g.GameMode, gmPlay) << what;
      EXPECT_EQ(g.MsgNo, 77) << what;
      EXPECT_EQ(g.Cur, 9) << what;
      EXPECT_EQ(g.Step, c.col) << what;
      EXPECT_TRUE(TakeSounds().empty()) << what;
    } else {
      EXPECT_EQ(g.GameMode, gmDialogue) << what;
      EXPECT_EQ(g.MsgNo, c.message) << what;
      EXPECT_EQ(g.Step, 0) << what;
      EXPECT_EQ(TakeSounds(), std::vector<std::string>{"oto1 Play"}) << what;
    }
  }
}

TEST_F(StoryEventTest, TheWizardsFightFillsTheRoomAndKeepsSlotOne) {
  Start();
  Game& g = game();
  for (int s = 0; s < kCreatureSlots; ++s) Put(s, 3, 32 * s, 96).Dir = 1;
  Trigger(4, 2, 6, 0);
  EXPECT_EQ(g.Creatures[0].Kind, 28);
  EXPECT_EQ(g.Creatures[0].HP, 20);
  EXPECT_EQ(g.Creatures[0].X, 0) << "where the room put him";
  EXPECT_EQ(g.Creatures[1].Kind, 3) << "slot 1 is not part of the fight";
  EXPECT_EQ(g.Creatures[1].HP, 100);
  for (int s = 2; s <= 5; ++s) EXPECT_EQ(g.Creatures[s].Kind, 61) << s;
  for (int s = 6; s <= 10; ++s) {
    EXPECT_EQ(g.Creatures[s].Kind, 59) << s;
    EXPECT_EQ(g.Creatures[s].X, 32 * s) << s;
    EXPECT_EQ(g.Creatures[s].HP, 100) << s << ": only the kind changes";
  }
}

TEST_F(StoryEventTest, TheLastFightSendsTheSpikyBallsTowardsTheWalls) {
  Start();
  Game& g = game();
  for (int s = 0; s < kCreatureSlots; ++s) Put(s, 40, 32 * s, 96);
  Trigger(3, 8, 4, 16);
  const CreatureSlot& girl = g.Creatures[0];
  EXPECT_EQ(girl.Kind, 70);
  EXPECT_EQ(girl.HP, 50);
  EXPECT_EQ(girl.X, 0);
  EXPECT_EQ(girl.Y, 96);
  struct Ball {
    int slot, x, dir;
  } balls[] = {{1, 64, 1}, {2, 416, 0}};
  for (const Ball& b : balls) {
    const CreatureSlot& c = g.Creatures[b.slot];
    EXPECT_EQ(c.Kind, 69) << b.slot;
    EXPECT_EQ(c.X, b.x) << b.slot;
    EXPECT_EQ(c.Y, 192) << b.slot;
    EXPECT_EQ(c.Dir, b.dir) << b.slot;
    EXPECT_EQ(c.HP, 100) << b.slot;
  }
  for (int s = 3; s < kCreatureSlots; ++s) EXPECT_EQ(g.Creatures[s].Kind, 40) << s;
}

// The hero walks onto the shrine's trigger cell: its message (which this
// message file lacks) ends at once, the Light sword follows, and standing on
// the cell afterwards fires nothing more.
TEST_F(StoryEventTest, TheShrinesTriggerLeadsThroughItsMessageToTheLightSword) {
  Start({"RIGHT", "RIGHT", "RIGHT", "RIGHT", "Z", "-", "Z", "-", "-", "-"});
  Game& g = game();
  g.RoomX = 3;
  g.RoomY = 0;
  for (int col = 0; col < 16; ++col) g.TileLayer.Set(3, 0, col, 9, kWall);
  g.EnterRoom();
  g.SpawnLayer.Set(3, 0, 8, 8, 255);
  g.StoryStage = 13;
  g.HeroX = 224;
  g.HeroY = 256;
  for (int t = 0; t < 3; ++t) {  // 224 -> 248: between two columns, no event
    Tick();
    EXPECT_EQ(g.GameMode, gmPlay) << t;
  }
  Tick();  // 256: aligned on column 8
  EXPECT_EQ(g.HeroX, 256);
  EXPECT_EQ(g.StoryStage, 14);
  EXPECT_EQ(g.MsgNo, 29);
  EXPECT_EQ(g.GameMode, gmDialogue);
  EXPECT_EQ(g.TileRow, 2) << "a message the file lacks ends on its first page";
  Tick();  // Z: the message ends and the Light sword is handed over
  EXPECT_EQ(g.SwordNo, 3);
  EXPECT_EQ(g.MsgNo, 8);
  Tick();
  Tick();  // Z: back to play
  EXPECT_EQ(g.GameMode, gmPlay);
  Tick();
  Tick();
  EXPECT_EQ(g.GameMode, gmPlay) << "the trigger has nothing more to say at stage 14";
  EXPECT_EQ(g.StoryStage, 14);
}

}  // namespace
}  // namespace miltea::testing
