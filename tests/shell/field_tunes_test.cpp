// The field tunes' notifications: a tune that plays to its end starts again
// in every mode of play, but not at game over, in the ending, or right after
// the music was switched away from it; a stopped or rewound tune stays silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/simulator.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

using testing::DataDir;

class FieldTunesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_ = std::make_unique<Simulator>(KeyScript{}, 1);
    sim_->Tick();  // the boot step
    sim_->platform().TakeSoundLog();
  }
  Game& game() { return sim_->game(); }
  // Time passes with no tick run: only the players act.
  std::vector<std::string> TuneRunsOut(int ms = 1000) {
    sim_->platform().BetweenTicks(ms);
    return sim_->platform().TakeSoundLog();
  }

  DataDir data_;
  std::unique_ptr<Simulator> sim_;
};

TEST_F(FieldTunesTest, ATuneAtItsEndStartsAgainOnlyWhilePlayGoesOn) {
  struct Case {
    int mode;
    int music_switched;
    bool again;
  } cases[] = {
      {gmPlay, 0, true},      {gmDialogue, 0, true}, {gmSaveMenu, 0, true},  {gmPaused, 0, true},
      {gmGameOver, 0, false}, {gmEnding, 0, false},  {9, 0, false},          {gmPlay, 1, false},
  };
  for (MediaPlayer* tune : {game().Form1.bgm1.get(), game().Form1.bgm2.get(), game().Form1.bgm3.get()}) {
    for (const Case& c : cases) {
      std::string what = tune->Name() + " mode " + std::to_string(c.mode) + " switched " +
                         std::to_string(c.music_switched);
      game().StartFieldTune(*tune);
      sim_->platform().TakeSoundLog();
      game().GameMode = c.mode;
      game().MusicSwitched = c.music_switched;
      std::vector<std::string> expected = {tune->Name() + " Notify true"};
      if (c.again) {
        expected.push_back(tune->Name() + " Play");
        expected.push_back(tune->Name() + " Notify true");
      }
      EXPECT_EQ(TuneRunsOut(), expected) << what;
      EXPECT_EQ(tune->Playing(), c.again) << what;
      game().StopFieldTune(*tune);
    }
  }
}

TEST_F(FieldTunesTest, AStoppedOrRewoundTuneNeverReportsItsEnd) {
  game().GameMode = gmPlay;
  MediaPlayer& tune = *game().Form1.bgm2;
  game().StartFieldTune(tune);
  TuneRunsOut(500);
  game().StopFieldTune(tune);
  sim_->platform().TakeSoundLog();
  EXPECT_TRUE(TuneRunsOut(5000).empty());
  game().StartFieldTune(tune);
  tune.Rewind();
  sim_->platform().TakeSoundLog();
  EXPECT_TRUE(TuneRunsOut(5000).empty());
  EXPECT_FALSE(tune.Playing());
}

}  // namespace
}  // namespace miltea
