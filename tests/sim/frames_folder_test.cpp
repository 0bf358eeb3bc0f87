// miltea-sim --frames DIR makes the folder, and its parents, when it is missing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/data_dir.h"

namespace miltea {
namespace {

int RunSim(const std::string& args) {
  int raw = std::system((std::string(MILTEA_SIM) + " " + args + " 2>/dev/null").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(FramesFolderTest, AMissingFolderAndItsParentsAreMade) {
  testing::DataDir data;
  ASSERT_EQ(RunSim("--ticks 2 --frames new/deeper/frames --frame-at 2"), 0);
  EXPECT_TRUE(std::filesystem::exists("new/deeper/frames/000002.png"));

  // A file where the folder should be cannot become one.
  data.Write("taken", "x");
  EXPECT_EQ(RunSim("--ticks 1 --frames taken/frames"), 2);
}

}  // namespace
}  // namespace miltea
