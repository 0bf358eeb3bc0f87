// The game over in play: the strip and the silenced field music, the wait
// that takes no key for its first ticks, and the two roads back (the save
// file in use, or the whole world afresh from the title).
#include <algorithm>
#include <string>
#include <vector>

#include "gfx/colors.h"
#include "save/write_save_file.h"
#include "world/world_fixture.h"
#include "support/trace_reader.h"

namespace miltea::testing {
namespace {

class GameOverTest : public ::testing::Test {
 protected:
  static constexpr int kKeySpawn = 78;  // a key lying on the floor

  // Room (0, 0) with a floor under the new game's start place and a key
  // beside it; a new game started and its first tick run (the key taken).
  // Tick 1 is the boot step, tick 2 that first play tick.
  void StartNewGame(const std::string& keys = "") {
    MapBytes map;
    for (int col = 0; col < 16; ++col) map.Tile(0, 0, col, 5, 9);
    map.Spawn(0, 0, 7, 4, kKeySpawn);
    data_.Write("map.mpr", map.bytes());
    sim_ = std::make_unique<Simulator>(KeyScript::Parse("seed 1\n" + keys), 1);
    sim_->Tick();  // the boot step
    Game& g = game();
    g.GameMode = gmPlay;
    g.NewGame();  // as "はじめから" does
    sim_->Tick();
    ASSERT_EQ(g.Items[0], 1) << "the key is taken on the first tick";
    ASSERT_EQ(g.SpecialState[0], 0);
  }
  Game& game() { return sim_->game(); }
  std::string Tick() { return sim_->Tick(); }
  // The trace lines' sounds of the next n ticks, joined.
  std::vector<std::string> SoundsOf(int n) {
    std::vector<std::string> all;
    for (int i = 0; i < n; ++i)
      for (const std::string& s : TraceSounds(Tick())) all.push_back(s);
    return all;
  }
  int StripPixels(const Picture& p, Pixel colour) {
    int n = 0;
    for (int y = 320; y < 384; ++y)
      for (int x = 0; x < 512; ++x) n += p.At(x, y) == colour;
    return n;
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

const std::vector<std::string> kSilence = {"bgm1 Notify false", "bgm2 Notify false", "bgm3 Notify false",
                                           "bgm1 Stop",         "bgm2 Stop",         "bgm3 Stop"};

TEST_F(GameOverTest, TheFatalTickWritesGameOverAndSilencesTheFieldMusic) {
  StartNewGame();
  Game& g = game();
  g.HeroHP = 0;
  const int shown = sim_->platform().presents();
  std::vector<std::string> sounds = TraceSounds(Tick());
  EXPECT_EQ(g.GameMode, gmGameOver);
  EXPECT_EQ(g.Step, 0);
  EXPECT_EQ(sounds, kSilence);
  EXPECT_EQ(sim_->platform().presents(), shown + 2) << "the frame, then the frame with the words";
  const Picture& screen = g.Form1.Image1.picture;
  EXPECT_GT(StripPixels(screen, clYellow), 0);
  EXPECT_EQ(StripPixels(screen, clLime), 0) << "the strip was cleared: no name";
  EXPECT_EQ(screen.At(402, 343), g.Form2.Image3.picture.At(315, 473)) << "the bar is empty";
  // The one-second tune was playing; it never starts again.
  std::vector<std::string> later = SoundsOf(30);
  EXPECT_EQ(std::count(later.begin(), later.end(), "bgm2 Play"), 0);
}

// From the tick after the death on, one key is held; only the continue keys
// leave the wait, and none before its tenth tick.
TEST_F(GameOverTest, OnlyTheContinueKeysLeaveAndNotBeforeTheTenthTick) {
  struct Case {
    const char* keys;
    bool leaves;
  } cases[] = {{"Z", true},     {"SPACE", true}, {"J4", true},        {"J5", true},   {"J6", true},
               {"J7", true},    {"X", false},    {"LEFT+UP", false},  {"J8", false},  {"RIGHT+DOWN", false}};
  for (const Case& c : cases) {
    StartNewGame(std::string("4 ") + c.keys + "\n");
    game().HeroHP = 0;
    Tick();  // tick 3: death
    for (int t = 1; t <= 9; ++t) {
      EXPECT_TRUE(TraceSounds(Tick()).empty()) << c.keys << " wait tick " << t;
      EXPECT_EQ(game().GameMode, gmGameOver) << c.keys << " wait tick " << t;
    }
    std::vector<std::string> sounds = TraceSounds(Tick());
    EXPECT_EQ(game().GameMode, c.leaves ? gmBoot : gmGameOver) << c.keys;
    EXPECT_EQ(sounds, c.leaves ? std::vector<std::string>{"oto1 Play"} : std::vector<std::string>{})
        << c.keys;
  }
}

// A fall on a story trigger cell: the trigger test after the game over leaves
// the hero's column as the wait's count. Column 7 shortens the wait to three
// ticks, as it always did; from column 10 on the count would never meet ten,
// so the wait starts afresh instead of taking no key for ever.
TEST_F(GameOverTest, AFallOnAStoryTriggerNeverLocksTheWait) {
  struct Case {
    int col;
    int wait_ticks;
  } cases[] = {{7, 3}, {9, 1}, {10, 10}, {12, 10}, {15, 10}};
  for (const Case& c : cases) {
    StartNewGame("4 Z\n");
    Game& g = game();
    g.HeroX = 32 * c.col;
    g.SpawnLayer.Set(0, 0, c.col, 4, 255);
    g.HeroHP = 0;
    Tick();
    ASSERT_EQ(g.GameMode, gmGameOver) << c.col;
    EXPECT_EQ(g.Step, c.col);
    int waited = 0;
    while (g.GameMode == gmGameOver && waited < 50) {
      Tick();
      ++waited;
    }
    EXPECT_EQ(waited, c.wait_ticks) << c.col;
    EXPECT_EQ(g.GameMode, gmBoot) << c.col;
  }
}

TEST_F(GameOverTest, WithoutASaveFileTheWorldComesBackAndTheIntroPlaysAgain) {
  // Z from the death on: the tenth tick of the wait leaves, the boot step
  // follows, and Z skips the intro and confirms "はじめから".
  StartNewGame("3 Z\n");
  Game& g = game();
  g.HeroHP = 0;
  Tick();
  for (int t = 0; t < 10; ++t) Tick();
  EXPECT_EQ(g.GameMode, gmBoot);
  EXPECT_EQ(g.SpecialState[0], 6) << "the registry is read afresh: the key lies in its place again";
  Tick();
  EXPECT_EQ(g.GameMode, gmIntro);
  EXPECT_EQ(g.RoomY, 1) << "the boot step's backdrop";
  for (int t = 0; t < 3 && g.GameMode == gmIntro; ++t) Tick();
  ASSERT_EQ(g.GameMode, gmPlay) << "a new game";
  EXPECT_EQ(g.Items[0], 0);
  EXPECT_EQ(g.Creatures[0].Kind, 25) << "the key waits beside the hero";
  Tick();
  EXPECT_EQ(g.Items[0], 1);
}

TEST_F(GameOverTest, WithASaveFileInUseItsGameComesBack) {
  StartNewGame("4 SPACE\n");
  Game& g = game();
  g.HeroHP = 9;
  std::string why;
  ASSERT_TRUE(WriteSaveFile(g, 1, &why)) << why;
  g.SaveSlot = 1;
  g.HeroX = 320;
  g.HeroHP = 0;
  g.Items[0] = 0;
  Tick();  // death
  SoundsOf(9);
  std::vector<std::string> sounds = TraceSounds(Tick());
  EXPECT_EQ(g.GameMode, gmPlay);
  EXPECT_EQ(g.HeroHP, 9);
  EXPECT_EQ(g.HeroX, 208);
  EXPECT_EQ(g.Items[0], 1);
  EXPECT_EQ(g.SpecialState[0], 0);
  EXPECT_EQ(g.Creatures[0].Kind, 0) << "the key stays taken";
  EXPECT_EQ(sounds, (std::vector<std::string>{"oto1 Play", "bgm2 Rewind", "bgm2 Play", "bgm2 Notify true"}));
}

// Space in the fatal tick: the game over is written, then the pause takes the
// strip with "GAMEOVER" in it; resumed, the next play tick finds the hit
// points at 0 and the game over comes again, with its full wait.
TEST_F(GameOverTest, APauseInTheFatalTickComesBeforeTheWait) {
  StartNewGame("3 SPACE\n4 -\n5 SPACE\n6 -\n");
  Game& g = game();
  g.HeroHP = 0;
  std::vector<std::string> sounds = TraceSounds(Tick());  // tick 3
  EXPECT_EQ(g.GameMode, gmPaused);
  std::vector<std::string> expected = kSilence;
  expected.push_back("oto1 Play");
  EXPECT_EQ(sounds, expected);
  EXPECT_GT(StripPixels(g.Form1.Image1.picture, clAqua), 0) << "PAUSE";
  EXPECT_GT(StripPixels(g.Form2.Image1.picture, clYellow), 0) << "the saved strip says GAMEOVER";
  Tick();  // tick 4: the pausing press's latch
  Tick();  // tick 5: resumed
  EXPECT_EQ(g.GameMode, gmPlay);
  EXPECT_GT(StripPixels(g.Form1.Image1.picture, clYellow), 0);
  sounds = TraceSounds(Tick());  // tick 6: play again, and the game over again
  EXPECT_EQ(g.GameMode, gmGameOver);
  EXPECT_EQ(g.Step, 0);
  EXPECT_EQ(sounds, kSilence);
}

}  // namespace
}  // namespace miltea::testing
