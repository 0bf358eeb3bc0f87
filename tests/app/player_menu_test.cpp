// The player's menu by itself: how its keys move about it and change the
// settings, and what it draws over the picture in each language. With
// MILTEA_MENU_PICTURES naming a folder, every screen is also written there as
// a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/menu/menu_overlay.h"
#include "app/menu/player_menu.h"
#include "app/png_writer.h"
#include "gfx/colors.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

MenuKeys Key(char c) {
  MenuKeys k;
  switch (c) {
    case 'u': k.up = true; break;
    case 'd': k.down = true; break;
    case 'l': k.left = true; break;
    case 'r': k.right = true; break;
    case 'c': k.confirm = true; break;
    case 'b': k.back = true; break;
    case 'e': k.escape = true; break;
    default: break;
  }
  return k;
}

// Opens the menu and presses `keys` (u d l r c b e) one after the other;
// the answer is the last one's.
MenuAnswer Press(PlayerMenu& menu, const std::string& keys, Settings* settings,
                 Language shown = Language::kJapanese) {
  menu.Open();
  MenuAnswer last = MenuAnswer::kNothing;
  for (char c : keys) last = menu.Answer(Key(c), settings, shown);
  return last;
}

TEST(PlayerMenuTest, KeysMoveAboutTheScreensAndBackComesBackToTheRowLeft) {
  struct Case {
    const char* keys;
    bool open;
    MenuScreen screen;
    int cursor;
    MenuAnswer last;
  } cases[] = {
      {"", true, MenuScreen::kMain, 0, MenuAnswer::kNothing},
      {"c", false, MenuScreen::kMain, 0, MenuAnswer::kClosed},          // Resume
      {"e", false, MenuScreen::kMain, 0, MenuAnswer::kClosed},
      {"b", false, MenuScreen::kMain, 0, MenuAnswer::kClosed},
      {"u", true, MenuScreen::kMain, 3, MenuAnswer::kNothing},          // the cursor wraps
      {"dddd", true, MenuScreen::kMain, 0, MenuAnswer::kNothing},
      {"dc", true, MenuScreen::kOptions, 0, MenuAnswer::kNothing},
      {"dcuue", true, MenuScreen::kMain, 1, MenuAnswer::kNothing},      // Esc goes back a screen
      {"ddc", true, MenuScreen::kControls, 0, MenuAnswer::kNothing},
      {"ddcb", true, MenuScreen::kMain, 2, MenuAnswer::kNothing},
      {"uc", true, MenuScreen::kQuit, 0, MenuAnswer::kNothing},
      {"ucb", true, MenuScreen::kMain, 3, MenuAnswer::kNothing},
      {"ucdc", true, MenuScreen::kQuit, 0, MenuAnswer::kQuit},
  };
  for (const Case& c : cases) {
    PlayerMenu menu;
    Settings settings;
    EXPECT_EQ(Press(menu, c.keys, &settings), c.last) << c.keys;
    EXPECT_EQ(menu.IsOpen(), c.open) << c.keys;
    if (!c.open) continue;
    EXPECT_EQ(menu.screen(), c.screen) << c.keys;
    EXPECT_EQ(menu.cursor(), c.cursor) << c.keys;
  }
}

TEST(PlayerMenuTest, TheOptionsStepWithinTheirRangesAndOnlyAConfirmationRestoresTheDefaults) {
  Settings changed;
  changed.scale = 3;
  changed.fullscreen = true;
  changed.music_volume = 5;
  changed.effect_volume = 95;
  changed.muted = true;
  changed.language = Language::kEnglish;
  changed.bindings.keys[static_cast<int>(GameKey::kJump)] = {"C"};
  struct Case {
    const char* keys;  // after Options is chosen
    Settings from;
    void (*expect)(Settings&);
    MenuAnswer last;
  } cases[] = {
      {"r", {}, [](Settings& s) { s.scale = 1; }, MenuAnswer::kSettingsChanged},
      {"l", {}, [](Settings&) {}, MenuAnswer::kNothing},  // no scale below the largest that fits
      {"dc", {}, [](Settings& s) { s.whole_scales_only = true; }, MenuAnswer::kSettingsChanged},
      {"ddr", {}, [](Settings& s) { s.fullscreen = true; }, MenuAnswer::kSettingsChanged},
      {"dddl", changed, [](Settings& s) { s.music_volume = 0; }, MenuAnswer::kSettingsChanged},
      {"dddr", {}, [](Settings&) {}, MenuAnswer::kNothing},  // 100 is the top
      {"ddddr", changed, [](Settings& s) { s.effect_volume = 100; }, MenuAnswer::kSettingsChanged},
      {"dddddc", changed, [](Settings& s) { s.muted = false; }, MenuAnswer::kSettingsChanged},
      {"ddddddc", {}, [](Settings& s) { s.language = Language::kEnglish; }, MenuAnswer::kSettingsChanged},
      {"ur", changed, [](Settings&) {}, MenuAnswer::kNothing},  // a stray step on Restore defaults
      {"uc", changed,
       [](Settings& s) {
         const Settings defaults;
         s.scale = defaults.scale, s.fullscreen = false, s.music_volume = s.effect_volume = 100, s.muted = false;
       },
       MenuAnswer::kSettingsChanged},
  };
  for (const Case& c : cases) {
    PlayerMenu menu;
    Settings settings = c.from, expected = c.from;
    c.expect(expected);
    EXPECT_EQ(Press(menu, std::string("dc") + c.keys, &settings), c.last) << c.keys;
    EXPECT_EQ(settings, expected) << c.keys;
  }
  // The language turns to the other one from the one the game speaks.
  PlayerMenu menu;
  Settings settings;
  Press(menu, "dcddddddc", &settings, Language::kEnglish);
  EXPECT_EQ(settings.language, Language::kJapanese);
}

class MenuOverlayTest : public ::testing::TestWithParam<Language> {};

// Every screen in each language over the title: a panel in the middle with
// words on it, the chosen row in yellow, and the game's own picture as it was.
TEST_P(MenuOverlayTest, EveryScreenIsDrawnOverACopyOfThePicture) {
  // The game's own data, for the title as a player sees it.
  testing::DataDir saves;
  HeadlessPlatform platform{KeyScript{}, 1};
  Game game(platform, GameFolders{.data = MILTEA_DATA_DIR, .saves = saves.path(), .older_saves = {}}, GetParam());
  game.Start();
  for (int tick = 0; tick < 60; ++tick) game.Timer1Timer();  // to the title
  const Picture& screen = game.Form1.Image1.picture;
  const std::vector<Pixel> before(screen.Pixels().begin(), screen.Pixels().end());
  const char* folder = std::getenv("MILTEA_MENU_PICTURES");
  struct Case {
    const char* name;
    const char* keys;
    std::string notice;
  } cases[] = {
      {"main", "", ""},
      {"options", "dcd", ""},
      {"controls", "ddcdd", ""},
      {"quit", "uc", ""},
      {"notice", nullptr, std::string(game.words().note_screenshot) + " miltea-20270105-050000.png"},
  };
  MenuOverlay overlay;
  Settings settings;
  for (const Case& c : cases) {
    PlayerMenu menu;
    if (c.keys != nullptr) Press(menu, c.keys, &settings);
    MenuView view;
    view.menu = &menu;
    view.settings = &settings;
    view.confirm_key = "Z";
    view.back_key = "X";
    for (int k = 0; k < kGameKeyCount; ++k) view.keys[k] = "Left / A", view.pad[k] = "B";
    view.notice = c.notice;
    const Picture& shown = overlay.Over(screen, game.Form2.Image4.picture, platform.Text(), game.words(), view);
    EXPECT_TRUE(std::ranges::equal(screen.Pixels(), before)) << c.name;
    int olive = 0, white = 0, yellow = 0;
    for (Pixel p : shown.Pixels()) olive += p == clOlive, white += p == clWhite, yellow += p == clYellow;
    EXPECT_GT(olive, 2000) << c.name << ": a panel";
    EXPECT_GT(white, 100) << c.name << ": words on it";
    if (c.keys != nullptr && std::string(c.name) != "quit") {
      EXPECT_GT(yellow, 40) << c.name << ": the chosen row";
    }
    if (folder != nullptr) {
      std::string why;
      const std::string path = std::string(folder) + "/menu-" + c.name + "-" +
                               (GetParam() == Language::kEnglish ? "en" : "ja") + ".png";
      EXPECT_TRUE(WritePng(path, shown, &why)) << why;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, MenuOverlayTest, ::testing::Values(Language::kJapanese, Language::kEnglish),
                         [](const auto& info) { return info.param == Language::kEnglish ? "en" : "ja"; });

}  // namespace
}  // namespace miltea
