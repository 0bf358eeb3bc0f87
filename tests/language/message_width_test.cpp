// Every message line of every language, as the built message file holds it,
// fits the panel when measured by the text renderer the game draws with, in
// the face that language's panel uses. (The message compiler measures with
// the font's own advance widths; this is the renderer's word.)
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/freetype_text.h"
#include "language/words.h"
#include "platform/game_fonts.h"

namespace miltea {
namespace {

// The panel draws a line from x 6; its interior ends at x 422.
constexpr int kLineX = 6, kInteriorRight = 422;

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class MessageWidthTest : public ::testing::TestWithParam<Language> {
 protected:
  FreeTypeText text_{FindGameFonts()};
};

TEST_P(MessageWidthTest, EveryLineFitsThePanelInThePanelsFace) {
  const Words& words = WordsFor(GetParam());
  const std::vector<std::string> lines = FileLines(std::string(MILTEA_DATA_DIR) + "/" + words.message_file);
  ASSERT_GT(lines.size(), 42u) << words.message_file;
  const Font panel{words.panel_face, 14};
  int widest = 0;
  // The first line is the number of the last message.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string shown = lines[n];
    if (shown.starts_with("*") || shown.starts_with("@")) continue;
    if (shown.starts_with("+")) shown.erase(0, 2);
    const int width = text_.Measure(panel, shown).width;
    EXPECT_LE(kLineX + width, kInteriorRight) << words.message_file << " line " << n + 1 << " is " << width
                                              << " px wide: \"" << shown << "\"";
    widest = std::max(widest, width);
  }
  RecordProperty("widest_px", widest);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, MessageWidthTest,
                         ::testing::Values(Language::kJapanese, Language::kEnglish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace miltea
