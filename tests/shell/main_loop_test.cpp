/*
 * Runs the whole game one tick at a time from a key script and checks the mode, counters, sounds
 * and pixels that each wait for a key leaves behind. A test boots, sets GameMode and the fields
 * that mode reads by hand, then ticks. Booting uses up tick 1, so the scripts act from tick 2 on,
 * and a key stays down until a later script line replaces it.
 */
#include <gtest/gtest.h>

#include "app/simulator.h"
#include "gfx/shift_jis.h"
#include "support/data_dir.h"
#include "support/trace_reader.h"

namespace miltea {
namespace {

using testing::DataDir;

class MainLoopTest : public ::testing::Test {
 protected:
  // Boots the game (tick 1) with these keys; the waits are then entered by
  // setting GameMode, as the mode that hands over would.
  void Boot(const std::string& keys) {
    // A test may boot more than once: each call gives a fresh game whose ticks count from 1 again,
    // so the script's numbers hold for every round.
    sim_ = std::make_unique<Simulator>(KeyScript::Parse(keys), 1);
    sim_->Tick();
  }
  Game& game() { return sim_->game(); }
  std::vector<std::string> Sounds(const std::string& trace_line) {
    return testing::TraceSounds(trace_line);
  }

  // Declared before sim_ so that it exists before the first simulator and, as members are
  // destroyed in reverse, outlives the last one.
  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

TEST_F(MainLoopTest, FirstTickIsTheBootStepThatOpensTheGameWindow) {
  Boot("");
  EXPECT_EQ(game().GameMode, gmIntro);
  EXPECT_TRUE(sim_->platform().game_window_shown());
  EXPECT_EQ(game().Form1.Image1.picture.Width(), 512);
  EXPECT_EQ(game().Form1.Image1.picture.Height(), 384);
  EXPECT_EQ(game().SaveSlot, 4);
  EXPECT_EQ(game().RoomY, 1);
  EXPECT_EQ(game().ScratchB, 512);
  EXPECT_EQ(game().Form1.Timer1.Interval, 100);
}

TEST_F(MainLoopTest, UnknownModeDoesNothing) {
  Boot("");
  game().GameMode = 7;
  game().Step = 5;
  sim_->Tick();
  EXPECT_EQ(game().GameMode, 7);
  EXPECT_EQ(game().Step, 5);
}

TEST_F(MainLoopTest, HoldingTheAdvanceKeyTurnsOnePageOnly) {
  // Z held on ticks 2..4, released on 5, X pressed on 6.
  Boot("2 Z\n5 -\n6 X\n");
  game().GameMode = gmDialogue;
  game().TileRow = 2;
  game().MsgNo = 5;
  game().Step = 0;
  std::string first = sim_->Tick();  // tick 2: fires
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(Sounds(first), std::vector<std::string>{"oto1 Play"});

  // Step is deliberately not reset here: it holds the latch from tick 2, and setting it to 0 would
  // let the held Z end this message too.
  game().GameMode = gmDialogue;  // a new message came up while Z is still held
  EXPECT_TRUE(Sounds(sim_->Tick()).empty());  // tick 3: latched
  sim_->Tick();                               // tick 4: still latched
  EXPECT_EQ(game().GameMode, gmDialogue);
  sim_->Tick();  // tick 5: released, latch cleared
  EXPECT_EQ(game().Step, 0);
  sim_->Tick();  // tick 6: a new press
  EXPECT_EQ(game().GameMode, gmPlay);
}

TEST_F(MainLoopTest, EndOfAMessageLeadsByItsNumber) {
  // Stage 3 and sword 0 go in before each press, and messages 0, 11 and 29 lead to other values,
  // so a hand-over that changed nothing would show.
  struct Case {
    int msg;
    int mode;
    int stage, sword;
  } cases[] = {
      {5, gmPlay, 3, 0},    {35, gmPlay, 3, 0},   {36, gmEnding, 3, 0}, {41, gmEnding, 3, 0},
      {0, gmDialogue, 1, 1}, {11, gmDialogue, 6, 2}, {29, gmDialogue, 14, 3},
  };
  for (const Case& c : cases) {
    Boot("2 X\n");
    game().GameMode = gmDialogue;
    game().TileRow = 2;
    game().MsgNo = c.msg;
    game().StoryStage = 3;
    game().SwordNo = 0;
    sim_->Tick();
    EXPECT_EQ(game().GameMode, c.mode) << c.msg;
    EXPECT_EQ(game().StoryStage, c.stage) << c.msg;
    EXPECT_EQ(game().SwordNo, c.sword) << c.msg;
  }
}

TEST_F(MainLoopTest, PageWithMoreToComeDoesNotEndTheMessage) {
  Boot("2 Z\n");
  game().GameMode = gmDialogue;
  game().TileRow = 0;  // neither marker: the press does nothing
  game().MsgNo = 5;
  sim_->Tick();
  EXPECT_EQ(game().GameMode, gmDialogue);
  // The press is latched even though it turned no page.
  EXPECT_EQ(game().Step, 1);
}

TEST_F(MainLoopTest, FireSwordNameLeavesNoTraceOfTheEarthSword) {
  auto strip = [](const Game& g) {
    std::vector<Pixel> px;
    for (int y = 320; y < 384; ++y)
      for (int x = 0; x < 200; ++x) px.push_back(g.Form1.Image1.picture.At(x, y));
    return px;
  };
  auto hand_over = [&](int msg) {
    game().GameMode = gmDialogue;
    game().TileRow = 2;
    game().MsgNo = msg;
    game().Step = 0;
    sim_->Tick();
    EXPECT_EQ(game().SwordNo, msg == 0 ? 1 : 2);
  };
  Boot("2 X\n3 -\n4 X\n");
  hand_over(0);
  // Tick 3 has no key down; it brings the script to the second X on tick 4.
  sim_->Tick();
  hand_over(11);
  // A copy of the pixels, since the next Boot replaces the game they come from. The second run
  // shows message 11 alone, so anything left of the first name makes the two differ.
  std::vector<Pixel> after_both = strip(game());

  Boot("2 X\n");
  hand_over(11);
  EXPECT_EQ(after_both, strip(game()));
}

TEST_F(MainLoopTest, SpaceHeldAlternatesPauseWaitTicks) {
  Boot("2 SPACE\n");
  game().GameMode = gmPaused;
  game().PauseLatch = 1;
  Picture strip(512, 384, 0x00ABCDEF);
  // Only rows 320 to 383 of the stored picture get the marker colour. After resuming, row 350 must
  // show it and row 100 must not.
  BitBlt(game().Form2.Image1.picture, 0, 320, 512, 64, strip, 0, 320, SRCCOPY);
  sim_->Tick();  // the latch from the pausing press is cleared
  EXPECT_EQ(game().GameMode, gmPaused);
  EXPECT_EQ(game().PauseLatch, 0);
  std::string line = sim_->Tick();  // Space still held: resume
  EXPECT_EQ(game().GameMode, gmPlay);
  EXPECT_EQ(game().PauseLatch, 1);
  EXPECT_EQ(Sounds(line), std::vector<std::string>{"oto1 Play"});
  EXPECT_EQ(game().Form1.Image1.picture.At(300, 350), 0x00ABCDEFu);  // the strip is back
  EXPECT_NE(game().Form1.Image1.picture.At(300, 100), 0x00ABCDEFu);
}

TEST_F(MainLoopTest, GameOverWaitTakesKeysFromTheTenthTickOn) {
  Boot("2 Z\n");
  game().GameMode = gmGameOver;
  game().Step = 0;
  game().SaveSlot = 2;
  // Z is down from tick 2, but ticks 2 to 10 only count Step up to 9. The key acts on tick 11
  // without a new press.
  for (int i = 1; i <= 9; ++i) {
    sim_->Tick();
    EXPECT_EQ(game().Step, i);
    EXPECT_EQ(game().Cursor, 0);
  }
  std::string line = sim_->Tick();
  EXPECT_EQ(game().Step, 9);
  EXPECT_EQ(game().Cursor, 2);  // LoadGame is asked for file 2
  EXPECT_EQ(Sounds(line), std::vector<std::string>{"oto1 Play"});
}

TEST_F(MainLoopTest, GameOverWaitWithoutASaveFileGoesBackToTheBootStep) {
  Boot("12 -\n13 J7\n");
  game().GameMode = gmGameOver;
  game().Step = 0;
  game().SaveSlot = kNoSaveSlot;
  for (int i = 0; i < 10; ++i) sim_->Tick();  // ticks 2..11: no key
  EXPECT_EQ(game().GameMode, gmGameOver);
  sim_->Tick();  // tick 12: still none, Step stays 9
  EXPECT_EQ(game().Step, 9);
  sim_->Tick();  // tick 13: joystick button 4
  EXPECT_EQ(game().GameMode, gmBoot);
  // The key only set the mode; the boot step itself runs on this tick.
  sim_->Tick();
  EXPECT_EQ(game().GameMode, gmIntro);
}

TEST_F(MainLoopTest, NewGameSetsThePlayStartValuesAndStartsTheFieldTune) {
  Boot("");
  game().Items = {1, 1, 0, 0, 1, 2};
  game().SwordNo = 3;
  game().HeroHP = 3;
  game().NewGame();
  EXPECT_EQ(game().Items, (std::array<std::uint8_t, 6>{}));
  EXPECT_EQ(game().HeroX, 208);
  EXPECT_EQ(game().HeroY, 128);
  EXPECT_EQ(game().HeroHP, 16);
  EXPECT_EQ(game().MusicNo, 1);
  EXPECT_EQ(game().JumpState, 1);
  EXPECT_EQ(game().SwordNo, 0);
  // NewGame ran between ticks, so its sounds appear in the next tick's trace.
  EXPECT_EQ(Sounds(sim_->Tick()), (std::vector<std::string>{"bgm2 Rewind", "bgm2 Play", "bgm2 Notify true"}));
}

TEST_F(MainLoopTest, FieldTuneLoopsUntilTheGameIsOver) {
  Boot("");
  game().NewGame();
  game().GameMode = 7;  // a mode that does nothing, so only the tune acts
  std::vector<std::string> sounds;
  for (int i = 0; i < 12; ++i)
    for (const std::string& s : Sounds(sim_->Tick())) sounds.push_back(s);
  // The 1-second tune ended once: its notification played it again.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bgm2 Play"), 2);
  game().GameMode = gmGameOver;
  // Twelve ticks from -1000 stay far below 9, where the wait starts taking keys. The tune
  // restarted in the first loop runs out during these ticks and must stay silent.
  game().Step = -1000;
  sounds.clear();
  for (int i = 0; i < 12; ++i)
    for (const std::string& s : Sounds(sim_->Tick())) sounds.push_back(s);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bgm2 Play"), 0);
}

}  // namespace
}  // namespace miltea
