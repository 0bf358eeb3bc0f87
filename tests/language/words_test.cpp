// Every language's table of words: texts the game can draw, each within the
// room its place on the screen leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/freetype_text.h"
#include "gfx/shift_jis.h"
#include "language/words.h"
#include "platform/game_fonts.h"

namespace miltea {
namespace {

const Language kLanguages[] = {Language::kJapanese, Language::kEnglish};

// Where a text is drawn: its font and the pixels from x up to `right`
// (another text, a picture or the edge of what it is drawn on).
struct Place {
  std::string what;
  std::string text;  // UTF-8
  Font font;
  int x;
  int right;
};

std::vector<Place> Places(const Words& w) {
  const FontFace screen = FontFace::Proportional;
  std::vector<Place> places;
  for (const char* caption : w.intro_captions) places.push_back({"intro", caption, {screen, 16}, 16, 512});
  places.push_back({"new game", w.new_game, {screen, 16}, 200, 512});
  places.push_back({"continue", w.continue_game, {screen, 16}, 200, 512});
  for (const char* line : w.start_from_file) places.push_back({"file menu", line, {screen, 12}, 200, 512});
  // The panel's interior ends at x 422 of the panel.
  places.push_back({"save question", w.save_question, {w.panel_face, 14}, 6, 422});
  for (const char* line : w.save_to_file) places.push_back({"save menu", line, {w.panel_face, 14}, 26, 422});
  places.push_back({"save menu", w.save_cancel, {w.panel_face, 14}, 26, 422});
  for (const char* line : w.save_failed) places.push_back({"failed save", line, {w.panel_face, 14}, 6, 422});
  // The quit question's panel is 300 wide, its frame 4 at the right; the key
  // line with the longest names the keys have unless the player changed them.
  places.push_back({"quit question", w.quit_question, {w.panel_face, 14}, 10, 296});
  std::string keys = w.quit_keys;
  keys.replace(keys.find("{confirm}"), 9, "Enter");
  keys.replace(keys.find("{back}"), 6, "Esc");
  places.push_back({"quit keys", keys, {w.panel_face, 14}, 10, 296});
  // The player's menu: the rows from x 20 of their panel, the options' values
  // from x 200 of a panel 340 wide, the actions left of their keys at x 120;
  // the keys' line widens its panel up to the message panel's 426.
  const Font panel{w.panel_face, 14};
  for (const char* choice : w.menu_choices) places.push_back({"menu", choice, panel, 20, 216});
  for (const char* name : w.option_names) places.push_back({"option", name, panel, 20, 196});
  for (const char* value : {w.scale_auto, w.scaling_whole, w.scaling_fill, w.on, w.off})
    places.push_back({"option's value", value, panel, 200, 336});
  for (const char* name : w.action_names) places.push_back({"action", name, panel, 20, 116});
  // The controls' cells are 100 apart from x 120; Reset has the whole row.
  for (const char* cell : w.controls_columns) places.push_back({"controls' column", cell, panel, 320, 416});
  places.push_back({"controls' key", w.controls_press_key, panel, 120, 220});
  places.push_back({"controls' button", w.controls_press_button, panel, 320, 416});
  places.push_back({"controls' reset", w.controls_reset, panel, 20, 416});
  for (const char* line : {w.menu_keys, w.option_keys}) {
    std::string with = line;
    with.replace(with.find("{confirm}"), 9, "Enter");
    with.replace(with.find("{back}"), 6, "Esc");
    places.push_back({"menu keys", with, panel, 10, 422});
  }
  // The hero's name is right of the gauge's left edge, up to the strip's end;
  // the sword's name on the same row ends before it.
  places.push_back({"hero", w.hero_name, {screen, 12}, 404, 512});
  for (const char* name : w.sword_strip_texts) places.push_back({"sword", name, {screen, 10}, 8, 404});
  for (const char* name : w.sword_names) {
    places.push_back({"sword", name, {screen, 10}, 8, 404});
    places.push_back({"item notice", std::string(w.item_get_before) + name + w.item_get_after,
                      {w.panel_face, 14}, 6, 422});
  }
  for (const char* name : w.pickup_names)
    places.push_back({"pick-up notice", std::string(w.item_get_before) + name + w.item_get_after,
                      {w.panel_face, 14}, 6, 422});
  // The big words of the strip stay left of the hit-point gauge at x 397;
  // "THE END" stays left of the credit.
  places.push_back({"pause", w.pause, {screen, 24}, 204, 397});
  places.push_back({"game over", w.game_over, {screen, 24}, 154, 397});
  places.push_back({"the end", w.the_end, {screen, 24}, 80, 290});
  places.push_back({"credit", w.credit, {screen, 14}, 290, 512});
  return places;
}

class WordsTest : public ::testing::TestWithParam<Language> {
 protected:
  FreeTypeText text_{FindGameFonts()};
};

// A character code page 932 lacks would be drawn as "?" (a byte no
// two-byte character of code page 932 ends with).
TEST_P(WordsTest, EveryTextIsInTheGamesCharacterSet) {
  for (const Place& p : Places(WordsFor(GetParam()))) {
    const std::string sjis = EncodeShiftJis(p.text);
    EXPECT_EQ(std::count(sjis.begin(), sjis.end(), '?'), std::count(p.text.begin(), p.text.end(), '?'))
        << p.what << ": \"" << p.text << "\" has a character Shift-JIS cannot hold";
  }
}

TEST_P(WordsTest, EveryTextFitsItsPlace) {
  for (const Place& p : Places(WordsFor(GetParam()))) {
    const int width = text_.Measure(p.font, Sjis(p.text)).width;
    EXPECT_LE(p.x + width, p.right) << p.what << ": \"" << p.text << "\" is " << width << " px wide";
  }
}

// A later sword's name in the strip leaves nothing of an earlier one: the
// hand-over writes it over what is there, in aqua on black.
TEST_P(WordsTest, ASwordHandedOverCoversTheNameBefore) {
  const Words& w = WordsFor(GetParam());
  auto strip = [&](const std::vector<const char*>& texts) {
    Canvas canvas(Picture(512, 64), &text_);
    canvas.BrushColor = 0x000000;
    canvas.font = Font{FontFace::Proportional, 10, 0x00FFFF};
    for (const char* t : texts) canvas.TextOut(8, 42, Sjis(t));
    return canvas.picture;
  };
  for (int before = 0; before < 3; ++before)
    for (int after = before + 1; after < 3; ++after) {
      const Picture over = strip({w.sword_names[before], w.sword_strip_texts[after]});
      const Picture alone = strip({w.sword_strip_texts[after]});
      EXPECT_TRUE(std::equal(over.Pixels().begin(), over.Pixels().end(), alone.Pixels().begin()))
          << "\"" << w.sword_strip_texts[after] << "\" leaves some of \"" << w.sword_names[before] << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WordsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace miltea
