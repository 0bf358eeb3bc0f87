// What the window shows is the game's own picture, pixel for pixel: every
// game pixel a 2x2 square at scale 2, nothing lost to the frames that are
// only uploaded when they change or to the black drawn only when it moves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "support/virtual_display.h"

namespace miltea {
namespace {

// The intro skipped at tick 20: from tick 21 on the title menu stands still.
constexpr const char* kTitleKeys = "seed 1\n1 -\n20 Z\n22 -\n";

TEST(PictureOnScreenTest, TheWindowAtScaleTwoShowsTheTitleExactlyAsTheGameDrewIt) {
  if (!testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb or the X11 probe is missing";
  GameFolders folders;
  folders.data = MILTEA_DATA_DIR;
  Simulator sim(KeyScript::Parse(kTitleKeys), 1, folders);
  while (sim.tick() < 40) sim.Advance();
  const Picture& expected = sim.game().Form1.Image1.picture;

  char pattern[] = "/tmp/miltea-screen-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  std::ofstream(folder + "/title.keys") << kTitleKeys;
  const std::string probe = MILTEA_X11_PROBE;
  const std::string grab = folder + "/window.raw";
  // In Japanese, as the simulator is: the window would follow the desktop's language.
  // Grabbed twice, 2 s apart, well after tick 21 even on a busy machine:
  // the second grab sees a window that has had nothing new to show since.
  const std::string script =
      "HOME=" + folder + " XDG_CONFIG_HOME=" + folder + " SDL_AUDIODRIVER=dummy " + MILTEA_GAME +
      " --data-dir " + MILTEA_DATA_DIR + " --lang ja --scale 2 --play " + folder + "/title.keys & game=$!; " + probe +
      " wait 1024 768 60 || { kill -9 $game; exit 11; }; sleep 12; " + probe + " grab 1024 768 " + grab +
      ".1; sleep 2; " + probe + " grab 1024 768 " + grab + "; kill $game; wait $game; exit 0";
  const int status = testing::RunOnVirtualDisplay("1280x1024", script, folder + "/log");
  ASSERT_EQ(status, 0) << testing::ReadLog(folder + "/log");

  std::ifstream in(grab, std::ios::binary);
  std::vector<std::uint32_t> shown(1024 * 768);
  in.read(reinterpret_cast<char*>(shown.data()), static_cast<std::streamsize>(shown.size() * 4));
  ASSERT_TRUE(in) << "the grab is short";
  int wrong = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      if (shown[y * 1024 + x] != (expected.At(x / 2, y / 2) & 0xFFFFFFu) && ++wrong <= 5)
        ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is " << std::hex << shown[y * 1024 + x]
                      << ", the game drew " << expected.At(x / 2, y / 2);
  EXPECT_EQ(wrong, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace miltea
