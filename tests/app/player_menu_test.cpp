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
#include "app/menu/rebinding.h"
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

// The keys of each game key after putting one elsewhere, as the settings
// file would write them.
std::vector<std::string> KeysText(const KeyBindings& b) {
  std::vector<std::string> out;
  for (const auto& names : b.keys) out.push_back(KeyNamesText(names));
  return out;
}

TEST(RebindingTest, AKeyTakenElsewhereSwapsAndNoActionIsLeftWithoutAKey) {
  struct Case {
    const char* what;
    GameKey key;
    int slot;
    const char* name;
    bool done;
    // left right up down jump sword pause
    std::vector<std::string> after;
  } cases[] = {
      {"a free key", GameKey::kJump, 0, "C", true, {"Left", "Right", "Up", "Down", "C", "X", "Space Return KeypadEnter"}},
      {"a second key", GameKey::kJump, 1, "V", true,
       {"Left", "Right", "Up", "Down", "Z V", "X", "Space Return KeypadEnter"}},
      {"a second key another action had among others", GameKey::kJump, 1, "Return", true,
       {"Left", "Right", "Up", "Down", "Z Return", "X", "Space KeypadEnter"}},
      {"the sword's key swaps", GameKey::kJump, 0, "X", true, {"Left", "Right", "Up", "Down", "X", "Z", "Space Return KeypadEnter"}},
      {"spelt otherwise, the same key", GameKey::kJump, 0, "x", true,
       {"Left", "Right", "Up", "Down", "X", "Z", "Space Return KeypadEnter"}},
      {"the same key again", GameKey::kJump, 0, "Z", true, {"Left", "Right", "Up", "Down", "Z", "X", "Space Return KeypadEnter"}},
      {"taken, into an empty slot: the only key of its action", GameKey::kJump, 1, "X", false,
       {"Left", "Right", "Up", "Down", "Z", "X", "Space Return KeypadEnter"}},
      {"a key of the window's own", GameKey::kJump, 0, "F12", false,
       {"Left", "Right", "Up", "Down", "Z", "X", "Space Return KeypadEnter"}},
  };
  for (const Case& c : cases) {
    KeyBindings b = KeyBindings::Defaults();
    EXPECT_EQ(BindKey(b, c.key, c.slot, c.name), c.done) << c.what;
    EXPECT_EQ(KeysText(b), c.after) << c.what;
  }
  // Taken elsewhere into an empty slot, from an action that keeps another key.
  KeyBindings b = KeyBindings::Defaults();
  ASSERT_TRUE(BindKey(b, GameKey::kSword, 1, "V"));
  ASSERT_TRUE(BindKey(b, GameKey::kJump, 1, "V"));
  EXPECT_EQ(KeysText(b), (std::vector<std::string>{"Left", "Right", "Up", "Down", "Z V", "X", "Space Return KeypadEnter"}));
  // Its own other key: the two change places.
  ASSERT_TRUE(BindKey(b, GameKey::kJump, 0, "V"));
  EXPECT_EQ(KeyNamesText(b.keys[static_cast<int>(GameKey::kJump)]), "V Z");

  // A pad's button taken by another role: that role takes this one's first.
  KeyBindings pad = KeyBindings::Defaults();
  BindPadButton(pad, PadRole::kJump, PadButton::kEast);
  EXPECT_EQ(PadButtonsText(pad.pad[static_cast<int>(PadRole::kJump)]), "east");
  EXPECT_EQ(PadButtonsText(pad.pad[static_cast<int>(PadRole::kSword)]), "south west");
  BindPadButton(pad, PadRole::kPause, PadButton::kNorth);
  EXPECT_EQ(PadButtonsText(pad.pad[static_cast<int>(PadRole::kBack)]), "start");
}

TEST(PlayerMenuTest, ControlsWaitForTheKeyOrButtonEscGivesUpAndResetTakesEveryKeyBack) {
  PlayerMenu menu;
  Settings settings;
  Press(menu, "ddcddddc", &settings);  // Controls, jump's first key
  EXPECT_TRUE(menu.waiting());
  // The key that moves the cursor up is taken as the key, not as a move; the
  // action that had it takes jump's old key.
  MenuKeys c;
  c.key_pressed = "Up";
  c.up = true;
  EXPECT_EQ(menu.Answer(c, &settings, Language::kJapanese), MenuAnswer::kSettingsChanged);
  EXPECT_FALSE(menu.waiting());
  EXPECT_EQ(menu.cursor(), static_cast<int>(GameKey::kJump));
  EXPECT_EQ(KeyNamesText(settings.bindings.keys[static_cast<int>(GameKey::kJump)]), "Up");
  EXPECT_EQ(KeyNamesText(settings.bindings.keys[static_cast<int>(GameKey::kUp)]), "Z");
  c.up = false;
  c.key_pressed = "C";

  // The pad's column: a key is not a button; Esc gives up.
  menu.Answer(Key('r'), &settings, Language::kJapanese);
  menu.Answer(Key('r'), &settings, Language::kJapanese);
  menu.Answer(Key('c'), &settings, Language::kJapanese);
  ASSERT_TRUE(menu.waiting());
  EXPECT_EQ(menu.Answer(c, &settings, Language::kJapanese), MenuAnswer::kNothing);
  EXPECT_TRUE(menu.waiting());
  EXPECT_EQ(menu.Answer(Key('e'), &settings, Language::kJapanese), MenuAnswer::kNothing);
  EXPECT_FALSE(menu.waiting());
  EXPECT_TRUE(menu.IsOpen()) << "Esc only gave up waiting";
  EXPECT_EQ(menu.screen(), MenuScreen::kControls);
  MenuKeys west;
  west.button_pressed = PadButton::kWest;
  menu.Answer(Key('c'), &settings, Language::kJapanese);
  EXPECT_EQ(menu.Answer(west, &settings, Language::kJapanese), MenuAnswer::kSettingsChanged);
  EXPECT_EQ(PadButtonsText(settings.bindings.pad[static_cast<int>(PadRole::kJump)]), "west");

  // A direction has no button of its own; Reset, the last row, restores all.
  menu.Answer(Key('u'), &settings, Language::kJapanese);
  menu.Answer(Key('c'), &settings, Language::kJapanese);
  EXPECT_FALSE(menu.waiting());
  menu.Answer(Key('u'), &settings, Language::kJapanese);
  menu.Answer(Key('u'), &settings, Language::kJapanese);
  menu.Answer(Key('u'), &settings, Language::kJapanese);
  menu.Answer(Key('u'), &settings, Language::kJapanese);
  EXPECT_EQ(menu.Answer(Key('c'), &settings, Language::kJapanese), MenuAnswer::kSettingsChanged);
  EXPECT_EQ(settings.bindings, KeyBindings::Defaults());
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
      {"controls", "ddcddr", ""},
      {"controls-waiting", "ddcddddrc", ""},
      {"controls-reset", "ddcu", ""},
      {"quit", "uc", ""},
      {"notice", nullptr, std::string(game.words().note_screenshot) + " /home/mimo/Pictures/miltea-20270105-050000.png"},
      {"notice-save", nullptr, std::string(game.words().note_not_saved[0]) + ": No space left on device"},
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
    for (int k = 0; k < kGameKeyCount; ++k) view.keys[k][0] = "Left", view.keys[k][1] = "A", view.pad[k] = "B";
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
