/*
 * Plays a 1000 ms tune on the headless platform and checks position, end notice and command log as
 * time is moved by hand. The fixture writes the files, opens the player and counts calls of
 * OnNotify; Pass then advances time in steps of 100 ms, so the outcome of a play follows from its
 * number of steps.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/shared/media_length.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

using testing::DataDir;

class MediaPlayerTest : public ::testing::Test {
 protected:
  MediaPlayerTest() : platform_(KeyScript{}, 1) {
    data_.Write("tune.mid", testing::OneNoteMidi(1000));
    data_.Write("blip.wav", testing::SilentWav(300));
    tune_ = platform_.CreateMediaPlayer("bgm2");
    tune_->FileName = "tune.mid";
    tune_->Open();
    tune_->OnNotify = [this] { ++notified_; };
  }
  void Pass(int ticks) {
    for (int i = 0; i < ticks; ++i) platform_.BetweenTicks(100);
  }

  // Members are built in this order and destroyed in reverse, so the data folder exists before the
  // platform and player and outlives both.
  DataDir data_;
  HeadlessPlatform platform_;
  std::unique_ptr<MediaPlayer> tune_;
  int notified_ = 0;
};

TEST_F(MediaPlayerTest, LengthsComeFromTheFiles) {
  EXPECT_EQ(tune_->LengthMs(), 1000);
  EXPECT_EQ(*WavLengthMs(testing::SilentWav(300), nullptr), 300);
  std::string why;
  EXPECT_FALSE(WavLengthMs("RIFF....WAVEjunk", &why));
  EXPECT_FALSE(MidiLengthMs("MThd", &why));
  std::string cut = testing::OneNoteMidi(1000);
  EXPECT_FALSE(MidiLengthMs(cut.substr(0, cut.size() - 6), &why));
}

TEST_F(MediaPlayerTest, PlayRunsToTheEndAndReportsOnce) {
  tune_->Play();
  // Nine steps reach 900 ms of 1000, so the report is due only on the tenth.
  Pass(9);
  EXPECT_EQ(notified_, 0);
  Pass(1);
  EXPECT_EQ(notified_, 1);
  EXPECT_FALSE(tune_->Playing());
  Pass(20);
  EXPECT_EQ(notified_, 1);
}

TEST_F(MediaPlayerTest, StopKeepsThePositionAndPlayAtTheEndStartsOver) {
  tune_->Play();
  Pass(4);
  tune_->Stop();
  Pass(10);
  EXPECT_EQ(tune_->PositionMs(), 400);
  tune_->Play();  // continues from 400 ms
  Pass(6);
  EXPECT_EQ(notified_, 1);
  EXPECT_EQ(tune_->PositionMs(), 1000);
  tune_->Play();  // at the end: from the start again
  Pass(5);
  EXPECT_EQ(tune_->PositionMs(), 500);
}

TEST_F(MediaPlayerTest, StoppedOrRewoundTuneNeverReports) {
  tune_->Play();
  Pass(3);
  tune_->Notify(false);
  tune_->Stop();
  Pass(20);
  tune_->Play();
  Pass(2);
  // Play resumed at 300 ms and two steps brought it to 500; Rewind both returns to 0 and halts, or
  // the 20 steps after it would reach the end and report.
  tune_->Rewind();
  Pass(20);
  EXPECT_EQ(notified_, 0);
  EXPECT_EQ(tune_->PositionMs(), 0);
}

TEST_F(MediaPlayerTest, NotifyFalseBeforePlaySilencesThatPlayOnly) {
  tune_->Notify(false);
  tune_->Play();
  Pass(10);
  EXPECT_EQ(notified_, 0);
  tune_->Play();
  Pass(10);
  EXPECT_EQ(notified_, 1);
}

TEST_F(MediaPlayerTest, EveryCommandIsRecorded) {
  // Empties the log, so that anything the set-up recorded cannot mix with the five commands below.
  platform_.TakeSoundLog();
  tune_->Rewind();
  tune_->Play();
  tune_->Notify(true);
  tune_->Notify(false);
  tune_->Stop();
  EXPECT_EQ(platform_.TakeSoundLog(),
            (std::vector<std::string>{"bgm2 Rewind", "bgm2 Play", "bgm2 Notify true", "bgm2 Notify false",
                                      "bgm2 Stop"}));
}

TEST_F(MediaPlayerTest, OpeningAMissingOrDamagedFileFailsWithTheReason) {
  auto p = platform_.CreateMediaPlayer("oto1");
  p->FileName = "nothing.wav";
  EXPECT_THROW(p->Open(), MediaError);
  data_.Write("bad.wav", "not a wave file");
  p->FileName = "bad.wav";
  try {
    p->Open();
    FAIL();
  } catch (const MediaError& e) {
    EXPECT_STREQ(e.what(), "not a RIFF WAVE file");
  }
}

}  // namespace
}  // namespace miltea
