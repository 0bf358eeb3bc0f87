// The game starts on the data files our tools build, and its own reader sees
// each language's message file as we meant it: every message of the story
// complete, its pages within the panel's four lines, every line within the
// panel's width as the game's renderer draws it in that language's face, in
// Shift-JIS.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "app/simulator.h"

namespace miltea {
namespace {

// The game finds its data in the working directory.
class InDataDir {
 public:
  InDataDir() {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here) != nullptr) previous_ = here;
    EXPECT_EQ(chdir(MILTEA_DATA_DIR), 0) << MILTEA_DATA_DIR;
  }
  ~InDataDir() {
    if (!previous_.empty()) {
      EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
  }

 private:
  std::string previous_;
};

// A line may use the panel's pixels 6..421: its interior, written from x 6.
constexpr int kPanelTextWidth = 416;

class KaiwaFileTest : public ::testing::TestWithParam<Language> {};

TEST_P(KaiwaFileTest, TheGameReadsEveryMessageOfTheStory) {
  InDataDir here;
  Simulator sim(KeyScript{}, 1, {}, GetParam());
  const Game& g = sim.game();
  const Font panel_font = g.Form2.Image4.font;
  const TextRenderer& text = sim.platform().Text();
  EXPECT_EQ(g.ScratchB, 41);
  for (int m = 0; m <= 41; ++m) {
    int text_lines = 0;
    int j = 0;
    for (; j < kMessageLines && g.Messages[m][j] != "*"; ++j) {
      const std::string& line = g.Messages[m][j];
      if (!line.empty() && line[0] == '@') {
        text_lines = 0;
        continue;
      }
      EXPECT_NE(line.substr(0, 1), "*") << "message " << m << " line " << j;
      EXPECT_LE(++text_lines, 4) << "message " << m << " line " << j;
      const std::string shown = line.starts_with("+") ? line.substr(2) : line;
      EXPECT_LE(text.Measure(panel_font, shown).width, kPanelTextWidth)
          << "message " << m << " line " << j << " is too wide for the panel";
    }
    EXPECT_LT(j, kMessageLines) << "message " << m << " has no \"*\"";
  }
  for (int m = 42; m < kMessages; ++m) EXPECT_EQ(g.Messages[m][0], "") << m;
  // The first speaker's name is a friend's, in yellow.
  EXPECT_EQ(g.Messages[0][0].substr(0, 2), "+1");
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, KaiwaFileTest,
                         ::testing::Values(Language::kJapanese, Language::kEnglish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST(KaiwaFileTest, JapaneseIsShiftJis) {
  InDataDir here;
  Simulator sim(KeyScript{}, 1);
  // The knight's first line opens with "「".
  EXPECT_EQ(sim.game().Messages[0][1].substr(0, 2), "\x81\x75");
}

}  // namespace
}  // namespace miltea
