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

namespace miltea {
namespace {

int Shell(const std::string& cmd) {
  int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowTest, SplashThenGameWindowThenCloseEndsWithStatusZero) {
  if (Shell("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  if (std::string(MILTEA_X11_PROBE).empty()) GTEST_SKIP() << "built without X11";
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
  int status = Shell("timeout -k 5 120 xvfb-run -a -s '-screen 0 1024x768x24' sh -c '" + script +
                     "' >window.log 2>&1");
  EXPECT_NE(status, 11) << "no 400x150 splash";
  EXPECT_NE(status, 12) << "no 512x384 game window";
  EXPECT_NE(status, 13) << "the game did not close when asked";
  EXPECT_NE(status, 124) << "the test timed out";
  EXPECT_EQ(status, 0) << "the game did not end with status 0";
}

}  // namespace
}  // namespace miltea
