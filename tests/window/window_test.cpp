// The real game in a real window, on a virtual X display: the splash, then
// the game window, then closing it ends the program with status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/data_dir.h"
#include "support/virtual_display.h"

namespace miltea {
namespace {

TEST(WindowTest, SplashThenGameWindowThenCloseEndsWithStatusZero) {
  if (!testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  testing::DataDir data;
  // One script under one X server: start the game, watch its windows, close it.
  std::string probe = MILTEA_X11_PROBE;
  // The close request is sent again until the game has gone, in case the
  // first one arrives before the window listens for it; a game that never
  // ends is killed so the test cannot hang.
  std::string script =
      "SDL_AUDIODRIVER=dummy " + std::string(MILTEA_GAME) + " & game=$!; " +
      probe + " wait 400 150 30 || { kill -9 $game; exit 11; }; " +
      probe + " wait 512 384 30 || { kill -9 $game; exit 12; }; " +
      "for i in $(seq 40); do " + probe + " close 2; sleep 0.5; kill -0 $game 2>/dev/null || break; done; " +
      "kill -0 $game 2>/dev/null && { kill -9 $game; exit 13; }; " +
      "wait $game; exit $?";
  const int status = testing::RunOnVirtualDisplay("1024x768", script, "window.log");
  const std::string log = testing::ReadLog("window.log");
  EXPECT_NE(status, 11) << "no 400x150 splash\n" << log;
  EXPECT_NE(status, 12) << "no 512x384 game window\n" << log;
  EXPECT_NE(status, 13) << "the game did not close when asked\n" << log;
  EXPECT_NE(status, 124) << "the test timed out\n" << log;
  EXPECT_NE(status, 125) << "no virtual display\n" << log;
  EXPECT_EQ(status, 0) << "the game did not end with status 0\n" << log;
}

}  // namespace
}  // namespace miltea
