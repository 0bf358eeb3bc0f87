// Up beside a character: the conversation table by room, slot and stage, the
// save point, the statue, and the answers that move the story on.
#include <string>
#include <vector>

#include "hero/play_fixture.h"
#include "gfx/colors.h"

namespace miltea::testing {
namespace {

// Calls the talk routine for a character in a chosen room, slot and stage, then checks the message
// number, stage, mode and sounds it leaves. Talk drops earlier sounds before the call, so what
// TakeSounds returns afterwards belongs to that call alone. Pictures, tiles, items and health are
// set after Start and before Talk. The last test goes through scripted keys and Tick instead, from
// the first Up to the next answer.
class TouchTest : public PlayFixture {
 protected:
  static constexpr int kVillager = 3;
  static constexpr int kSavePoint = 9;
  static constexpr int kStatue = 14;

  // The play tick's talk request to the character in `slot`, made directly.
  void Talk(int room_x, int room_y, int slot, int stage, int kind = kVillager) {
    Game& g = game();
    g.RoomX = room_x;
    g.RoomY = room_y;
    g.StoryStage = stage;
    g.Creatures[slot].Kind = kind;
    // 1 marks a talk request: with 7 here the call must change nothing, and a request nobody
    // answers comes back as 0.
    g.MsgNo = 1;
    // Cur carries the slot into the call. Once a message opens it counts the lines read instead,
    // so the table checks it for the slot only where nobody answers.
    g.Cur = slot;
    // Any value but 0, so that the reset on opening a message shows.
    g.Step = 5;
    TakeSounds();
    g.TouchCreature();
  }
};

// Rows for one character at neighbouring stages pin where its answer changes: slot 0 of room 1,1
// gives 6 at stage 6, 13 at stage 7 and 33 at stage 13. Message 0 is a real answer (room 2,1, slot
// 2, stage 0), so silence needs -1 here, and only GameMode tells the two apart after the call.
TEST_F(TouchTest, TheTableAnswersByRoomSlotAndStage) {
  constexpr int kNone = -1;
  struct Case {
    int room_x, room_y, slot, stage;
    int message;     // kNone: no answer, play goes on
    int stage_after;
  } cases[] = {
      // The cat family: later stages first, then "anyone from stage 7", then each.
      {1, 1, 0, 13, 33, 13}, {1, 1, 1, 17, 27, 17}, {1, 1, 2, 13, 25, 13}, {1, 1, 3, 13, 26, 13},
      {1, 1, 4, 13, 13, 13}, {1, 1, 0, 7, 13, 7},   {1, 1, 3, 12, 13, 12}, {1, 1, 0, 6, 6, 6},
      {1, 1, 1, 0, 5, 0},    {1, 1, 2, 6, 3, 6},    {1, 1, 3, 0, 4, 0},    {1, 1, 4, 6, kNone, 6},
      {0, 12, 0, 0, 34, 0},  {0, 12, 1, 0, kNone, 0},
      // シロ (slot 1) has no voice before stage 9; stage 9 moves the story on.
      {3, 1, 1, 0, kNone, 0}, {3, 1, 1, 8, kNone, 8}, {3, 1, 1, 9, 18, 10}, {3, 1, 1, 10, 19, 10},
      {3, 1, 1, 12, 20, 12},  {3, 1, 0, 11, 17, 11},  {3, 1, 0, 12, 21, 12},
      {4, 0, 0, 15, 32, 15}, {4, 0, 0, 14, kNone, 14},
      {3, 0, 1, 14, 30, 14}, {3, 0, 1, 13, 13, 13}, {3, 0, 0, 13, 28, 13}, {3, 0, 0, 6, 16, 6},
      {3, 0, 0, 7, 13, 7},   {3, 0, 1, 6, kNone, 6},
      {4, 2, 0, 6, 12, 6},   {4, 2, 0, 4, kNone, 4},
      {3, 4, 5, 3, 9, 3},    {3, 4, 4, 3, kNone, 3},
      // The castle.
      {2, 1, 0, 13, 2, 13},  {2, 1, 2, 13, 24, 13}, {2, 1, 3, 13, 23, 13}, {2, 1, 3, 12, 22, 13},
      {2, 1, 3, 7, 14, 8},   {2, 1, 3, 8, 15, 8},   {2, 1, 1, 7, 13, 7},   {2, 1, 0, 7, 13, 7},
      {2, 1, 0, 0, 2, 0},    {2, 1, 2, 0, 0, 0},    {2, 1, 2, 1, 7, 1},    {2, 1, 3, 0, 1, 0},
      {2, 1, 1, 0, kNone, 0},
      {3, 5, 0, 0, kNone, 0},
  };
  for (const Case& c : cases) {
    // An answered row leaves the game in dialogue and may have moved the stage, so no row builds
    // on the one before.
    Start();
    Talk(c.room_x, c.room_y, c.slot, c.stage);
    const Game& g = game();
    std::string what = "room " + std::to_string(c.room_x) + "," + std::to_string(c.room_y) + " slot " +
                       std::to_string(c.slot) + " stage " + std::to_string(c.stage);
    EXPECT_EQ(g.StoryStage, c.stage_after) << what;
    if (c.message == kNone) {
      EXPECT_EQ(g.MsgNo, 0) << what;
      EXPECT_EQ(g.GameMode, gmPlay) << what;
      EXPECT_EQ(g.Cur, c.slot) << what;
      EXPECT_TRUE(TakeSounds().empty()) << what;
    } else {
      EXPECT_EQ(g.MsgNo, c.message) << what;
      EXPECT_EQ(g.GameMode, gmDialogue) << what;
      EXPECT_EQ(g.Step, 0) << what;
      EXPECT_EQ(TakeSounds(), std::vector<std::string>{"oto1 Play"}) << what;
    }
  }
}

TEST_F(TouchTest, TheConversationStartsOverTheSavedPlayArea) {
  Start();
  game().Form1.Image1.picture.FillRect(0, 0, 512, 320, 0x336699);
  // With "*" as its first line, message 6 stops after one line, which leaves Cur at 1.
  game().Messages[6][0] = "*";
  Talk(1, 1, 0, 0);
  const Picture& saved = game().Form2.Image1.picture;
  // Counting the matches gives one failure for a bad copy instead of up to 163840.
  int same = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 512; ++x) same += saved.At(x, y) == 0x336699;
  EXPECT_EQ(same, 512 * 320);
  EXPECT_EQ(game().Cur, 1) << "the message is read from its first line";
}

// Room 3,5 has no row, so the statue only heals there. In room 1,1 the row for slot 0 still
// applies to it, and the order of the two sounds shows that healing comes first.
TEST_F(TouchTest, TheStatueHealsFirstAndTalksWhereItHasARow) {
  Start();
  game().HeroHP = 3;
  Talk(3, 5, 2, 0, kStatue);
  EXPECT_EQ(game().HeroHP, 16);
  EXPECT_EQ(game().MsgNo, 0);
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"oto4 Play"});

  Start();
  game().HeroHP = 3;
  Talk(1, 1, 0, 0, kStatue);
  EXPECT_EQ(game().HeroHP, 16);
  EXPECT_EQ(game().MsgNo, 6);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"oto4 Play", "oto1 Play"}));
}

TEST_F(TouchTest, TheSavePointNeverTalks) {
  for (int room_x : {2, 3}) {
    Start();
    // A villager in slot 2 of room 2,1 would answer at stage 0, while room 3,5 has no row. MsgNo
    // staying 1 in both shows that the table is not consulted for this kind.
    Talk(room_x, room_x == 2 ? 1 : 5, 2, 0, kSavePoint);
    EXPECT_EQ(game().MsgNo, 1);
    EXPECT_NE(game().GameMode, gmDialogue);
    EXPECT_EQ(game().StoryStage, 0);
  }
  // Nor does anyone when the request is not a talk request.
  Start();
  game().MsgNo = 7;
  game().RoomX = 2;
  game().RoomY = 1;
  game().Cur = 2;
  game().TouchCreature();
  EXPECT_EQ(game().MsgNo, 7);
  EXPECT_EQ(game().GameMode, gmPlay);
}

TEST_F(TouchTest, TheBeatenWizardLiftsHisBarrier) {
  Start();
  game().TileLayer.Set(4, 2, 13, 8, 40);
  Talk(4, 2, 0, 5);
  const Game& g = game();
  EXPECT_EQ(g.TileLayer.At(4, 2, 13, 8), 1);
  EXPECT_EQ(g.MsgNo, 11);
  EXPECT_EQ(g.StoryStage, 5) << "the Fire sword and stage 6 come when the message ends";
  // The new tile must be drawn as well as stored: cells are 32 pixels wide, so column 13, row 8
  // lies at 416, 256, and tile 1 starts at x 32 in Image4.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(g.Form2.Image2.picture.At(416 + x, 256 + y), g.Form2.Image4.picture.At(32 + x, y));
}

TEST_F(TouchTest, TheBellAndTheHerbAreHandedOver) {
  for (int stage : {7, 12}) {
    Start();
    game().Items[5] = stage == 7 ? 1 : 2;
    // Colours the item's place in the strip below the play area, so black afterwards can only come
    // from the call.
    game().Form1.Image1.picture.FillRect(288, 328, 320, 360, 0xC0C000);
    Talk(2, 1, 3, stage);
    const Game& g = game();
    EXPECT_EQ(g.Items[5], 0) << stage;
    EXPECT_EQ(g.StoryStage, stage == 7 ? 8 : 13) << stage;
    EXPECT_EQ(g.MsgNo, stage == 7 ? 14 : 22) << stage;
    for (int y = 328; y < 360; ++y)
      for (int x = 288; x < 320; ++x) ASSERT_EQ(g.Form1.Image1.picture.At(x, y), clBlack) << stage;
  }
}

// The whole road through the play tick: Up beside the knight, his message,
// the Earth sword when it ends, and his next answer.
TEST_F(TouchTest, TheKnightGivesTheEarthSwordOnce) {
  // One entry per Tick; each "-" lets go of the key so that the next press counts as a new one.
  Start({"UP", "Z", "-", "Z", "-", "UP"});
  Game& g = game();
  g.RoomX = 2;
  g.RoomY = 1;
  // Covers one cell beyond the 16 by 10 room on every side. The floor in row 9 starts at y 288,
  // just under a character standing at 256.
  for (int col = -1; col <= 16; ++col)
    for (int row = -1; row <= 10; ++row) {
      g.TileLayer.Set(2, 1, col, row, row == 9 ? kWall : 0);
      g.SpawnLayer.Set(2, 1, col, row, 0);
    }
  // Messages 0 and 7 are the knight's answers at stages 0 and 1. Cut down to "*", message 0 ends
  // on a single Z.
  g.Messages[0] = {};
  g.Messages[0][0] = "*";
  g.Messages[7] = {};
  g.Messages[7][0] = "*";
  Put(2, kVillager, 224, 256);
  Tick();
  EXPECT_EQ(g.MsgNo, 0);
  EXPECT_EQ(g.GameMode, gmDialogue);
  Tick();  // Z: the sword
  EXPECT_EQ(g.SwordNo, 1);
  EXPECT_EQ(g.StoryStage, 1);
  Tick();
  Tick();  // Z: back to play
  EXPECT_EQ(g.GameMode, gmPlay);
  Tick();
  Tick();  // Up again
  EXPECT_EQ(g.MsgNo, 7);
  EXPECT_EQ(g.GameMode, gmDialogue);
}

}  // namespace
}  // namespace miltea::testing
