#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_icon.h"
#include "app/simulator.h"
#include "support/data_dir.h"
#include "support/sim_runs.h"

namespace miltea {
namespace {

using testing::DataDir;
using testing::StartupFailure;

TEST(StartupTest, MissingOrDamagedDataFilesStopTheStartNamingTheFile) {
  struct Case {
    const char* file;
    const char* bytes;  // nullptr: the file is removed
    const char* expected;
  } cases[] = {
      {"kaiwa.ptx", nullptr, "\"kaiwa.ptx\" cannot be opened"},
      {"kaiwa.ptx", "forty-one\r\n", "line 1 (\"forty-one\") is not a valid integer"},
      {"oto3.wav", nullptr, "\"oto3.wav\" cannot be opened: the file is missing"},
      {"music_c.mid", "MThd junk", "\"music_c.mid\" cannot be opened"},
  };
  for (const Case& c : cases) {
    DataDir data;
    if (c.bytes == nullptr) data.Remove(c.file);
    else data.Write(c.file, c.bytes);
    EXPECT_NE(StartupFailure().find(c.expected), std::string::npos) << c.file;
  }
}

TEST(StartupTest, TheWindowIconCutFromTheStartedGamesSheetIsTheInstalledIcon) {
  // The window takes its icon from the game's own character sheet, on which
  // the save sign has been lettered: the hero's cell must come out unchanged.
  Simulator sim(KeyScript{}, 1);
  const Picture from_game = MakeGameIcon(sim.game().Form2.Image3.picture, 64);
  const Picture installed = MakeGameIcon(64);
  EXPECT_TRUE(std::ranges::equal(from_game.Pixels(), installed.Pixels()));
}

TEST(StartupTest, MessageFileIsReadByItsRules) {
  DataDir data;
  // CR alone ends a line too; Ctrl-Z ends the text; "*x" is an ordinary line.
  data.Write("kaiwa.ptx", "2\r\nA\r*x\r\n*\r\n*\r\nB\r\n@\r\n+3\r\n*\r\n\x1a" "garbage\r\n");
  Simulator sim(KeyScript{}, 1);
  const Game& g = sim.game();
  EXPECT_EQ(g.ScratchB, 2);
  EXPECT_EQ(g.Messages[0][0], "A");
  EXPECT_EQ(g.Messages[0][1], "*x");
  EXPECT_EQ(g.Messages[0][2], "*");
  EXPECT_EQ(g.Messages[1][0], "*");
  EXPECT_EQ(g.Messages[2][3], "*");
  EXPECT_EQ(g.Messages[2][2], "+3");
  EXPECT_EQ(g.Messages[3][0], "");
}

TEST(StartupTest, MessageFileBeyondTheTableIsReadAsFarAsTheTableGoes) {
  DataDir data;
  std::string text = "60\r\n";
  for (int m = 0; m <= 60; ++m) {
    int lines = m == 3 ? 60 : 2;  // message 3 has no "*" among its first 51 lines
    for (int j = 0; j < lines; ++j) text += "line " + std::to_string(j) + "\r\n";
    text += "*\r\n";
  }
  data.Write("kaiwa.ptx", text);
  Simulator sim(KeyScript{}, 1);
  const Game& g = sim.game();
  EXPECT_EQ(g.Messages[50][2], "*");
  EXPECT_EQ(g.Messages[3][50], "line 50");
  EXPECT_EQ(g.Messages[4][0], "line 0");  // reading went on after message 3's end
  EXPECT_EQ(g.Messages[2][2], "*");

  DataDir minus;
  minus.Write("kaiwa.ptx", "-1\r\nnot read\r\n*\r\n");
  Simulator empty(KeyScript{}, 1);
  EXPECT_EQ(empty.game().Messages[0][0], "");
}

// The ten players are opened once, effects first, in the order the game
// names them.
TEST(StartupTest, ThePlayersOpenInTheirOrder) {
  DataDir data;
  HeadlessPlatform platform(KeyScript{}, 1);
  Game game(platform);
  game.Start();
  EXPECT_EQ(platform.TakeSoundLog(),
            (std::vector<std::string>{"oto1 Open", "oto2 Open", "oto3 Open", "oto4 Open", "oto5 Open", "oto6 Open",
                                      "bgm1 Open", "bgm2 Open", "bgm3 Open", "bgm4 Open"}));
}

}  // namespace
}  // namespace miltea
