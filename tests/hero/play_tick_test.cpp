// The play tick as a whole: the frame it shows, the pause key, and the end of
// the tick after death.
#include "hero/play_fixture.h"
#include "gfx/colors.h"

namespace miltea::testing {
namespace {

using PlayTickTest = PlayFixture;

// Pixels are stored row by row from y 320, so (x, y) is at index (y - 320) * 512 + x.
std::vector<Pixel> Strip(const Picture& p) {
  std::vector<Pixel> out;
  for (int y = 320; y < 384; ++y)
    for (int x = 0; x < 512; ++x) out.push_back(p.At(x, y));
  return out;
}

TEST_F(PlayTickTest, EachTickShowsOneFrameOverTheRoomBackground) {
  Start();
  Game& g = game();
  g.Form2.Image2.picture.FillRect(0, 0, 512, 320, 0x204060);
  g.Form1.Image1.picture.FillRect(0, 0, 512, 320, 0xFFFFFF);  // last frame's leftovers
  // Set to 1 beforehand so that the check for 0 below proves the tick clears it.
  g.MusicSwitched = 1;  // as the last tick's tune switch left it
  int shown = Presents();
  Tick();
  EXPECT_EQ(Presents(), shown + 1);
  EXPECT_EQ(g.Form1.Image1.picture.At(10, 10), 0x204060u);
  EXPECT_EQ(g.Form1.Image1.picture.At(100, 300), 0x204060u);
  EXPECT_EQ(g.Form1.Image1.picture.At(397, 334), g.Form2.Image3.picture.At(310, 482)) << "the bar";
  EXPECT_EQ(g.MusicSwitched, 0);
}

// The cycle under a held key has three ticks. The play tick pauses, the next pause tick only
// clears the latch, and the one after returns to play with the latch set. So ticks 1, 4 and 7 are
// play ticks, and the modes below are those left at the end of each tick.
TEST_F(PlayTickTest, SpaceHeldAlternatesOnePlayTickWithTwoPauseTicks) {
  Start(std::vector<std::string>(7, "SPACE"));
  Game& g = game();
  g.Form1.Image1.picture.FillRect(0, 320, 100, 384, 0x00C08040);  // icons and name, as it were
  Tick();
  // The copy kept in Form2.Image1 must include the bar drawn on this tick, so it has to be made
  // after the bar and before the strip is cleared for PAUSE. Index 10 * 512 + 20 is the pixel (20,
  // 330).
  std::vector<Pixel> saved = Strip(g.Form2.Image1.picture);
  EXPECT_EQ(saved[10 * 512 + 20], 0x00C08040u) << "the strip as it was";
  EXPECT_EQ(saved[23 * 512 + 420], g.Form2.Image3.picture.At(333, 491)) << "with this tick's bar";
  EXPECT_NE(Strip(g.Form1.Image1.picture), saved);
  bool aqua = false;
  for (int y = 330; y < 370; ++y)
    for (int x = 204; x < 320; ++x) aqua = aqua || g.Form1.Image1.picture.At(x, y) == clAqua;
  EXPECT_TRUE(aqua) << "PAUSE is shown";
  EXPECT_EQ(g.Form1.Image1.picture.At(20, 330), 0u) << "over a cleared strip";

  struct {
    int mode, latch;
  } expected[] = {{gmPaused, 0}, {gmPlay, 1}, {gmPaused, 1}, {gmPaused, 0}, {gmPlay, 1}, {gmPaused, 1}};
  for (int t = 0; t < 6; ++t) {
    std::string line = Tick();
    EXPECT_EQ(g.GameMode, expected[t].mode) << "tick " << t + 2;
    EXPECT_EQ(g.PauseLatch, expected[t].latch) << "tick " << t + 2;
    // The sound belongs to a change of mode; the tick that only clears the latch, such as tick 2,
    // is silent.
    bool flips = expected[t].mode == gmPlay || expected[t].latch == 1;
    EXPECT_EQ(Sounds(line), flips ? std::vector<std::string>{"oto1 Play"} : std::vector<std::string>{})
        << "tick " << t + 2;
    if (expected[t].mode != gmPaused || expected[t].latch == 1) {
      EXPECT_EQ(Strip(g.Form1.Image1.picture), saved) << "tick " << t + 2 << ": the normal strip";
    }
  }
}

// With no key held the latch drops to 0 at once and the game does not pause.
TEST_F(PlayTickTest, ReleasingSpaceClearsTheLatch) {
  Start({"-"});
  game().PauseLatch = 1;
  Tick();
  EXPECT_EQ(game().PauseLatch, 0);
  EXPECT_EQ(game().GameMode, gmPlay);
}

// The creature on top of the hero takes his last hit point, and 255 marks the cell he stands in,
// (7, 8). Step and Cursor ending as 7 and 8, that column and row, show that the tick went on after
// the death.
TEST_F(PlayTickTest, DeathOnAStoryTriggerStillReachesTheStoryTest) {
  Start();
  Game& g = game();
  g.HeroHP = 1;
  Put(0, 38, g.HeroX, g.HeroY);
  g.SpawnLayer.Set(kRoomX, kRoomY, 7, 8, 255);
  Tick();
  EXPECT_EQ(g.HeroHP, 0);
  EXPECT_EQ(g.Step, 7);
  EXPECT_EQ(g.Cursor, 8);
  const Picture& screen = g.Form1.Image1.picture;
  // The full bar is read from the sheet 148 rows below its screen position, the empty one from 130
  // below: 343 + 130 = 473.
  EXPECT_EQ(screen.At(402, 343), g.Form2.Image3.picture.At(315, 473)) << "the bar is empty";
}

}  // namespace
}  // namespace miltea::testing
