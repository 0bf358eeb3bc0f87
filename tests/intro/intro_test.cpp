// The intro scene, the title menu and the file menu, driven through the
// simulator. Tick 1 is the boot step, so intro frame N runs on tick N + 1.
#include <gtest/gtest.h>

#include <map>

#include "gfx/colors.h"
#include "app/simulator.h"
#include "save/save_record.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"

namespace miltea {
namespace {

using testing::DataDir;

std::vector<std::string> Sounds(const std::string& trace_line) {
  return testing::TraceSounds(trace_line);
}

using Sound = std::vector<std::string>;
const Sound kNone;
const Sound kMove{"oto1 Play"};
const Sound kRefused{"oto2 Play"};

bool SameBlock(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
  return true;
}

// The menu cursor (a green arrow) at the title menu's line, or the file menu's.
bool TitleCursorOn(const Game& g, int line) {
  return SameBlock(g.Form1.Image1.picture, 184, 334 + 20 * line, g.Form2.Image4.picture, 386, 231, 16, 16);
}
bool FileCursorOn(const Game& g, int line) {
  return SameBlock(g.Form1.Image1.picture, 183, 322 + 18 * line, g.Form2.Image4.picture, 386, 231, 16, 16);
}

// How many pixels of this colour a block of the screen holds.
int Count(const Game& g, int x1, int y1, int x2, int y2, Pixel colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += g.Form1.Image1.picture.At(x, y) == colour;
  return n;
}
// The colours the file menu wrote line n in.
bool FileLineIs(const Game& g, int line, Pixel colour) {
  int y = 324 + 18 * line;
  Pixel other = colour == clWhite ? clGray : clWhite;
  return Count(g, 200, y, 400, y + 16, colour) > 50 && Count(g, 200, y, 400, y + 16, other) == 0;
}

// A sprite drawn over the backdrop leaves the 32x32 cell different from it.
bool SpriteAt(const Game& g, int x, int y) {
  return !SameBlock(g.Form1.Image1.picture, x, y, g.Form2.Image2.picture, x, y, 32, 32);
}

class IntroTest : public ::testing::Test {
 protected:
  void Start(const std::string& keys) {
    sim_ = std::make_unique<Simulator>(KeyScript::Parse("seed 1\n" + keys), 1);
  }
  // Runs ticks up to and including `tick`; returns the last trace line.
  std::string RunTo(int tick) {
    std::string line;
    while (sim_->tick() < tick) line = sim_->Tick();
    return line;
  }
  Game& game() { return sim_->game(); }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

TEST_F(IntroTest, SceneRunsByItsFrameTableAndTheTitleMenuComesOnTick180) {
  Start("1 -\n");
  struct Expect {
    int HeroX, HeroY, Cursor, ScratchA, ScratchB, Cur;
  };
  // By tick: the positions and walk frames of the hero and the creature.
  const std::map<int, Expect> expected = {
      {2, {-28, 256, 1, 0, 512, 256}},   // frame 1: the hero takes his first step
      {40, {124, 256, 1, 0, 512, 256}},  // frame 39: he has walked in
      {41, {124, 256, 1, 0, 512, 256}},
      {81, {124, 256, 1, 1, 504, 256}},   // frame 80: the creature comes
      {110, {124, 256, 1, 0, 272, 256}},  // frame 109: it stands at x 272
      {135, {124, 256, 1, 0, 272, 216}},  // frame 134: it has risen to y 216
      {136, {132, 256, 1, 0, 512, 216}},  // frame 135: gone; the hero runs after it
      {154, {276, 256, 1, 0, 512, 216}},  // frame 153
      {159, {276, 216, 1, 0, 512, 216}},  // frame 158: he has risen too
      {160, {512, 216, 0, 0, 512, 216}},  // frame 159: and is gone
  };
  RunTo(1);  // the boot step
  for (int tick = 2; tick <= 181; ++tick) {
    std::string line = sim_->Tick();
    EXPECT_EQ(Sounds(line), kNone) << tick;
    ASSERT_EQ(game().GameMode, gmIntro);
    int frame = tick - 1;
    EXPECT_EQ(game().Step, std::min(frame, 178)) << tick;
    // The four lines of text, each on its frames; the strip is blank between them.
    bool text = (frame >= 40 && frame <= 79) || (frame >= 110 && frame <= 129) ||
                (frame >= 135 && frame <= 153) || frame >= 159;
    EXPECT_EQ(Count(game(), 0, 320, 512, 384, clWhite) > 0, text) << tick;
    EXPECT_EQ(TitleCursorOn(game(), 0), frame >= 179) << tick;
    if (auto e = expected.find(tick); e != expected.end()) {
      const Game& g = game();
      EXPECT_EQ(g.HeroX, e->second.HeroX) << tick;
      EXPECT_EQ(g.HeroY, e->second.HeroY) << tick;
      EXPECT_EQ(g.Cursor, e->second.Cursor) << tick;
      EXPECT_EQ(g.ScratchA, e->second.ScratchA) << tick;
      EXPECT_EQ(g.ScratchB, e->second.ScratchB) << tick;
      EXPECT_EQ(g.Cur, e->second.Cur) << tick;
    }
  }
  EXPECT_EQ(game().TileCol, 0);
  EXPECT_EQ(game().TileRow, 0);
}

TEST_F(IntroTest, HeroAndCreatureAreDrawnWhereTheyStand) {
  Start("1 -\n");
  RunTo(110);
  EXPECT_TRUE(SpriteAt(game(), 124, 256));  // the hero
  EXPECT_TRUE(SpriteAt(game(), 272, 256));  // the creature
  EXPECT_FALSE(SpriteAt(game(), 200, 256));

  // Skipped on frame 29, the hero stops mid-walk, and the menus draw no one.
  Start("1 -\n30 Z\n31 -\n");
  RunTo(30);
  EXPECT_EQ(game().HeroX, 84);
  EXPECT_TRUE(SpriteAt(game(), 84, 256));
  RunTo(31);
  EXPECT_FALSE(SpriteAt(game(), 84, 256));
}

TEST_F(IntroTest, SkipKeysJumpToTheTitleMenu) {
  struct Case {
    const char* keys;
    bool skips;
  } cases[] = {{"Z", true},  {"SPACE", true}, {"J4", true}, {"J5", true}, {"J6", true},
               {"J7", true}, {"X", false},    {"J8", false}, {"UP", false}};
  for (const Case& c : cases) {
    Start(std::string("1 -\n30 ") + c.keys + "\n31 -\n");
    RunTo(31);
    EXPECT_EQ(game().Step, c.skips ? 178 : 30) << c.keys;
    EXPECT_EQ(TitleCursorOn(game(), 0), c.skips) << c.keys;
    EXPECT_EQ(game().GameMode, gmIntro) << c.keys;
  }
}

TEST_F(IntroTest, ZHeldFromTheStartSkipsThenStartsANewGame) {
  Start("1 Z\n");
  RunTo(2);  // the first intro tick sees Z: skip
  EXPECT_EQ(game().Step, 178);
  EXPECT_EQ(game().TileRow, 1);
  EXPECT_FALSE(TitleCursorOn(game(), 0));
  EXPECT_EQ(Sounds(RunTo(3)), kNone);  // the title menu; the held key rests
  EXPECT_TRUE(TitleCursorOn(game(), 0));
  EXPECT_EQ(game().GameMode, gmIntro);
  std::string line = RunTo(4);  // "はじめから" confirmed
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(game().HeroX, 208);
  EXPECT_EQ(game().HeroY, 128);
  EXPECT_EQ(game().SaveSlot, 4);
  EXPECT_EQ(Sounds(line), (Sound{"bgm2 Rewind", "bgm2 Play", "bgm2 Notify true"}));
}

TEST_F(IntroTest, TitleCursorMovesAtOnceAndStopsAtTheEnds) {
  Start("2 Z\n3 -\n4 DOWN\n7 UP\n10 X\n11 -\n");
  RunTo(3);
  const struct {
    int tick, cursor;
    Sound sound;
  } steps[] = {
      {4, 1, kMove}, {5, 1, kNone}, {6, 1, kNone},  // Down held: one move, then the end
      {7, 0, kMove}, {8, 0, kNone}, {9, 0, kNone},  // Up held
      {10, 0, kNone},                               // X does nothing here
  };
  for (const auto& s : steps) {
    EXPECT_EQ(Sounds(RunTo(s.tick)), s.sound) << s.tick;
    EXPECT_EQ(game().Cursor, s.cursor) << s.tick;
    EXPECT_EQ(game().TileCol, s.cursor) << s.tick;
    EXPECT_TRUE(TitleCursorOn(game(), s.cursor)) << s.tick;
    EXPECT_EQ(game().Step, 178) << s.tick;
  }
}

TEST_F(IntroTest, FileMenuWithoutSaveFilesRefusesEveryLineAndXGoesBack) {
  // Skip, Down to "つづきから", confirm, then Down held in the file menu.
  Start("2 Z\n3 -\n4 DOWN\n5 Z\n6 DOWN\n11 Z\n13 -\n14 Z\n15 X\n16 -\n");
  RunTo(5);
  EXPECT_EQ(game().Step, 189);
  const struct {
    int tick, cursor;
    Sound sound;
  } steps[] = {
      {6, 1, kMove}, {7, 1, kNone}, {8, 2, kMove}, {9, 2, kNone}, {10, 2, kNone},  // every second tick
      {11, 2, kRefused}, {12, 2, kNone},  // confirm refused; the held Z rests a tick
      {13, 2, kNone}, {14, 2, kRefused},  // released and pressed again: refused again
  };
  for (const auto& s : steps) {
    EXPECT_EQ(Sounds(RunTo(s.tick)), s.sound) << s.tick;
    EXPECT_EQ(game().Cursor, s.cursor) << s.tick;
    EXPECT_TRUE(FileCursorOn(game(), s.cursor)) << s.tick;
    EXPECT_EQ(game().Step, 189) << s.tick;
    EXPECT_EQ(game().GameMode, gmIntro) << s.tick;
  }
  for (int line = 0; line < 3; ++line) EXPECT_TRUE(FileLineIs(game(), line, clGray)) << line;

  EXPECT_EQ(Sounds(RunTo(15)), kRefused);  // X: back to the title menu
  EXPECT_EQ(game().Step, 178);
  EXPECT_EQ(game().Cursor, 0);
  EXPECT_EQ(game().TileCol, 0);
  RunTo(16);
  EXPECT_TRUE(TitleCursorOn(game(), 0));
}

TEST_F(IntroTest, ZHeldAfterContinueLoadsFileOneTwoTicksLater) {
  // A sound save in file 1 ("wbn0.usr"): room (0, 1) with nothing special.
  {
    Simulator source(KeyScript{}, 1);  // a game to take the record from
    Game& s = source.game();
    s.RoomX = 0;
    s.RoomY = 1;
    s.HeroX = 96;
    s.HeroY = 224;
    s.StoryStage = 2;
    s.MusicNo = 1;
    s.SwordNo = 1;
    s.HeroHP = 9;
    s.Items = {1, 0, 0, 0, 0, 0};
    s.SpecialState.fill(0);
    SaveRecord r = EncodeSaveRecord(s);
    data_.Write("wbn0.usr", std::string(r.begin(), r.end()));
  }
  Start("2 Z\n3 -\n4 DOWN\n5 Z\n");
  RunTo(5);  // "つづきから" confirmed
  EXPECT_EQ(game().SaveExists, (std::array<std::uint8_t, 3>{1, 0, 0}));
  RunTo(6);  // the file menu
  EXPECT_EQ(game().GameMode, gmIntro);
  EXPECT_TRUE(FileCursorOn(game(), 0));
  EXPECT_TRUE(FileLineIs(game(), 0, clWhite));
  EXPECT_TRUE(FileLineIs(game(), 1, clGray));
  EXPECT_TRUE(FileLineIs(game(), 2, clGray));
  RunTo(7);  // file 1 loaded
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(game().SaveSlot, 0);
  EXPECT_EQ(game().Cursor, 0);
  EXPECT_EQ(game().HeroX, 96);
  EXPECT_EQ(game().HeroY, 224);
  EXPECT_EQ(game().HeroHP, 9);
  EXPECT_EQ(game().SwordNo, 1);
}

}  // namespace
}  // namespace miltea
