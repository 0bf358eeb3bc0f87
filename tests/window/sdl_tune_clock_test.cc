// The window's tunes keep the game's time as the simulator's do: a tune that
// runs to its end reports it after the same number of ticks in both, and a
// handler that plays it again starts the next round on the same tick. (Played
// by the synthesiser's own clock, the window used to hear the end seconds
// late, after the release tail, and every loop had a silent hole.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/media_player.h"
#include "platform/sdl/sdl_audio.h"

namespace miltea {
namespace {

// The ticks (100 ms each) after which PLAYER's tune ends, for the first
// ROUNDS rounds, its end handler playing it again each time; ADVANCE lets
// 100 ms pass on the player's clock.
template <typename Advance>
std::vector<int> EndTicks(MediaPlayer& player, int rounds, Advance advance) {
  std::vector<int> ends;
  int tick = 0;
  player.OnNotify = [&] {
    ends.push_back(tick);
    if (static_cast<int>(ends.size()) < rounds) player.Play();
  };
  player.Play();
  const int last = rounds * (player.LengthMs() / 100 + 2);
  while (static_cast<int>(ends.size()) < rounds && tick < last) {
    ++tick;
    advance();
  }
  return ends;
}

class SdlTuneClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    opened_ = OpenAudio();
  }
  void TearDown() override {
    if (opened_) CloseAudio();
    SDL_Quit();
  }
  bool opened_ = false;
};

TEST_F(SdlTuneClockTest, EveryTuneEndsOnTheSimulatorsTickRoundAfterRound) {
  ASSERT_TRUE(opened_) << "the dummy audio device did not open";
  for (const char* tune : {"music_a.mid", "music_b.mid", "music_c.mid", "music_d.mid"}) {
    SCOPED_TRACE(tune);
    const std::string file = tune;  // the tests run in the data folder

    HeadlessPlatform headless(KeyScript{}, 1);
    std::unique_ptr<MediaPlayer> simulated = headless.CreateMediaPlayer("music");
    simulated->FileName = file;
    simulated->Open();
    const std::vector<int> expected = EndTicks(*simulated, 3, [&] { headless.BetweenTicks(100); });
    ASSERT_EQ(expected.size(), 3u);

    std::unique_ptr<MediaPlayer> windowed = CreateSdlMediaPlayer("music");
    windowed->FileName = file;
    windowed->Open();
    EXPECT_EQ(windowed->LengthMs(), simulated->LengthMs());
    EXPECT_EQ(EndTicks(*windowed, 3, [] { AdvanceTunes(100); }), expected);
    windowed->Stop();
  }
}

}  // namespace
}  // namespace miltea
