// The desktop loop's one pass, over a stand-in window with a clock the test
// moves: when the ticks run, what the window's keys do, and that a caller
// that never waits (a browser's animation frames) gets the same ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <map>

#include "app/frame_step.h"
#include "app/key_recorder.h"
#include "app/menu/player_menu.h"
#include "platform/keys.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

// A window whose clock moves only when the loop waits (or the test says so).
class FakeWindow : public DesktopPlatform {
 public:
  std::uint64_t now = 0;
  // Requests that arrive at a time: handed out by the first look at or after it.
  std::multimap<std::uint64_t, std::function<void(WindowRequests&)>> arriving;
  bool closed = false;
  std::vector<std::uint64_t> tick_times;  // the clock at each tick's latch
  std::string title_note;
  // The volumes start at -1, which no expectation in these tests accepts, so a 0 or 100 read here
  // proves that SetVolumes was called.
  int music = -1, effects = -1;
  bool fullscreen = false, fast_forward = false;
  int renders = 0, forgotten = 0;
  HeldKeys keyboard;  // what the player holds

  // While a script is set it replaces the player's keys entirely; the two are not merged. A null
  // script gives the keyboard back, and the replay test relies on that switch.
  bool KeyDown(int vk) override { return scripted_ ? scripted_->Holds(vk) : keyboard.Holds(vk); }
  std::uint8_t JoyState(int) override { return 0; }
  std::unique_ptr<MediaPlayer> CreateMediaPlayer(const std::string& name) override {
    return sound_.CreateMediaPlayer(name);
  }
  void ShowGameWindow() override {}
  void Present(const Picture&) override {}
  // A constant seed gives every Game built on this window the same start, which the game speed
  // test needs when it compares the state digests of three separate games.
  std::uint64_t ClockSeed() override { return 1; }
  const TextRenderer& Text() override { return sound_.Text(); }

  std::uint64_t NowMs() override { return now; }
  // Stands in for waiting: the clock jumps to the end of the wait, or only as far as the first
  // request due before it. With the clock at 3400, a wait of 100 and a request at 3450, it stops
  // at 3450. A closed window returns false before the clock moves or a request is handed out.
  bool HandleEvents(int wait_ms, const Picture*, WindowRequests* requests) override {
    if (closed) return false;
    std::uint64_t until = now + static_cast<std::uint64_t>(wait_ms);
    // The max keeps the clock from running backwards when a request's time has already passed, as
    // happens when a test adds one for the current moment or earlier.
    if (auto first = arriving.begin(); first != arriving.end() && first->first < until) until = std::max(now, first->first);
    now = until;
    // Everything due by now goes into the same WindowRequests, in time order and, for equal times,
    // in the order it was added. Erasing each entry after its call means it is delivered once.
    while (!arriving.empty() && arriving.begin()->first <= now) {
      arriving.begin()->second(*requests);
      arriving.erase(arriving.begin());
    }
    return true;
  }
  // Each latch marks one tick, so the length of tick_times can be held against the loop's own
  // count.
  void LatchKeys() override { tick_times.push_back(now); }
  void ForgetPresses() override { ++forgotten; }
  void UseScriptedKeys(const HeldKeys* keys) override { scripted_ = keys; }
  bool FastForwardHeld() const override { return fast_forward; }
  void Render(const Picture*) override { ++renders; }
  void SetTitleNote(const std::string& note) override { title_note = note; }
  void SetFullscreen(bool f) override { fullscreen = f; }
  bool Fullscreen() const override { return fullscreen; }
  void SetVolumes(int m, int e) override { music = m, effects = e; }
  void ShowMuted(bool m) override { muted = m; }
  bool muted = false;
  void SetWindowScale(int s) override { scale = s; }
  void UseWholeScalesOnly(bool w) override { whole = w; }
  void UseBindings(const KeyBindings& b) override { bindings = b; }
  KeyBindings bindings = KeyBindings::Defaults();
  int scale = -1;
  bool whole = false;

 private:
  HeadlessPlatform sound_{KeyScript{}, 1};
  // Not owned: whoever sets a script must keep it alive until it is replaced or set back to null.
  const HeldKeys* scripted_ = nullptr;
};

// The member order matters: the game is built on the window, so the window must be declared before
// it and is destroyed after it.
class FrameStepTest : public ::testing::Test {
 protected:
  FrameStepTest() { game.Start(); }
  // Each call makes a new loop over the same game and the same clock. A second loop in one test
  // therefore starts at whatever time the first one left, and its requests must be timed from
  // there.
  FrameStep Loop(Settings settings = {}) { return FrameStep(game, window, settings, PlayerFolders{}); }

  testing::DataDir data;
  FakeWindow window;
  Game game{window};
};

TEST_F(FrameStepTest, TheFirstTickAfterThreeSecondsThenOneEveryHundredMilliseconds) {
  FrameStep loop = Loop();
  while (window.now < 4000) ASSERT_TRUE(loop.Step(true));
  // Asserted rather than expected, because the lines below index into the list. By 4000 ms the
  // ticks at 3000, 3100 and so on to 3900 have run, which makes ten; the one at 4000 may still be
  // due.
  ASSERT_GE(window.tick_times.size(), 10u);
  EXPECT_EQ(window.tick_times[0], 3000u);
  for (std::size_t i = 1; i < window.tick_times.size(); ++i)
    EXPECT_EQ(window.tick_times[i], 3000u + 100 * i) << "tick " << i + 1;
  EXPECT_EQ(loop.Ticks(), static_cast<std::int64_t>(window.tick_times.size()));

  // Tab held: four in a tick's time (the tick already due keeps its deadline).
  const std::int64_t before = loop.Ticks();
  window.fast_forward = true;
  // At 25 ms a tick, 1000 ms holds 40 ticks. The tick already due can be up to 100 ms away, which
  // costs up to four of them, hence the bounds of 36 and 40.
  const std::uint64_t from = window.now;
  while (window.now < from + 1000) ASSERT_TRUE(loop.Step(true));
  EXPECT_GE(loop.Ticks() - before, 36);
  EXPECT_LE(loop.Ticks() - before, 40);

  // Closing the window has to end the loop through Step's return value, since the caller has no
  // other sign to stop on.
  window.closed = true;
  EXPECT_FALSE(loop.Step(true));
}

TEST_F(FrameStepTest, ACallerThatNeverWaitsGetsTheSameTicks) {
  // A browser calls once per animation frame, about every 16.7 ms.
  FrameStep loop = Loop();
  for (int frame = 0; window.now < 10000; ++frame) {
    // Multiplying before dividing keeps the rounding from adding up: frame 1 is at 16 ms, frame 2
    // at 33, and frame 600 at exactly 10,000, where 16 ms a frame would only reach 9,600. Every
    // sixth frame falls on a whole 100 ms, so each tick's deadline is met on time. The frame at
    // 10,000 still runs its step, which gives the 71st tick.
    window.now = static_cast<std::uint64_t>(frame) * 1000 / 60;
    ASSERT_TRUE(loop.Step(false));
  }
  // 3000 ms of splash, then 70 ticks in 7 s (the last one at 9,900 ms... and 10,000).
  EXPECT_EQ(loop.Ticks(), 71);
  EXPECT_EQ(window.tick_times.front(), 3000u);
}

TEST_F(FrameStepTest, TheWindowsKeysChangeVolumesAndPauseInTheBackgroundWithoutAnyTick) {
  Settings settings;
  settings.pause_on_focus_loss = true;
  FrameStep loop = Loop(settings);
  // One step of the window's volume key is 20 points, so a single step down from 100 is heard as
  // 80.
  window.arriving.emplace(3500, [](WindowRequests& r) { r.music_steps = -1; });
  window.arriving.emplace(3600, [](WindowRequests& r) { r.effect_steps = 2; });
  window.arriving.emplace(4000, [](WindowRequests& r) { r.focus_lost = true; });
  window.arriving.emplace(9000, [](WindowRequests& r) { r.focus_gained = true; });
  while (window.now < 3500) loop.Step(true);
  EXPECT_EQ(window.music, 80);
  EXPECT_EQ(window.title_note, "音楽 80%");
  while (window.now < 4000) loop.Step(true);
  EXPECT_EQ(window.effects, 100) << "up from the top stays at the top";
  // Read after the step that delivered the loss of focus at 4000, so a tick run in that same step
  // is already counted.
  const std::int64_t at_focus_loss = loop.Ticks();
  while (window.now < 8900) loop.Step(true);
  EXPECT_EQ(loop.Ticks(), at_focus_loss) << "no tick in the background";
  EXPECT_EQ(window.title_note, "一時停止");
  while (window.now < 9500) loop.Step(true);
  EXPECT_EQ(window.title_note, "");
  // Focus returns at 9000, so ticks at 9100, 9200, 9300 and 9400 must have run by 9500; a fifth
  // may still be due.
  EXPECT_GE(loop.Ticks(), at_focus_loss + 4);
}

// The mute silences both and keeps the volumes; a volume stepped while muted
// is heard again, with the other one; a muted player starts muted.
TEST_F(FrameStepTest, TheMuteSilencesBothKeepsTheVolumesAndAVolumeStepEndsIt) {
  Settings settings;
  // Differs from the music's 100, so that mixing up the two volumes, or restoring both to one
  // value, would show.
  settings.effect_volume = 60;
  FrameStep loop = Loop(settings);
  // No step has run yet: building the loop is what sends the volumes to the window.
  EXPECT_EQ(window.music, 100);
  EXPECT_FALSE(window.muted);
  window.arriving.emplace(3500, [](WindowRequests& r) { r.toggle_mute = true; });
  window.arriving.emplace(4000, [](WindowRequests& r) { r.toggle_mute = true; });
  // Mutes a second time so that the volume step at 5000 meets a muted game. That step must both
  // lower the music from 100 to 80 and bring the effects back at 60.
  window.arriving.emplace(4500, [](WindowRequests& r) { r.toggle_mute = true; });
  window.arriving.emplace(5000, [](WindowRequests& r) { r.music_steps = -1; });
  while (window.now < 3500) loop.Step(true);
  EXPECT_EQ(std::make_pair(window.music, window.effects), std::make_pair(0, 0));
  EXPECT_TRUE(window.muted);
  EXPECT_EQ(window.title_note, "音を消しました");
  EXPECT_TRUE(loop.settings().muted);
  EXPECT_EQ(loop.settings().effect_volume, 60) << "the volume is kept for when the sound comes back";
  while (window.now < 4000) loop.Step(true);
  EXPECT_EQ(std::make_pair(window.music, window.effects), std::make_pair(100, 60));
  EXPECT_FALSE(window.muted);
  while (window.now < 5000) loop.Step(true);
  EXPECT_EQ(std::make_pair(window.music, window.effects), std::make_pair(80, 60));
  EXPECT_FALSE(window.muted || loop.settings().muted);

  Settings muted;
  muted.muted = true;
  // The window still holds 80 and 60 from the first loop, so the zeros below can only come from
  // building this one.
  FrameStep again = Loop(muted);
  EXPECT_EQ(std::make_pair(window.music, window.effects), std::make_pair(0, 0));
  EXPECT_TRUE(window.muted);
}

TEST_F(FrameStepTest, WithNoUsableHomeTheSettingsAndScreenshotsSayWhyOnceAndNothingIsWritten) {
  // A relative HOME names no folder (it would move with the working folder).
  const char* home = std::getenv("HOME");
  // Copied at once, because the pointer getenv returns may no longer be valid after setenv changes
  // the variable.
  const std::string kept_home = home != nullptr ? home : "";
  ::setenv("HOME", "rel", 1);
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) ::unsetenv(name);
  // HOME is put back straight after this call, yet the messages further down still quote "rel".
  // The reason is thus settled here and travels with the folders; it is not looked up when a
  // message is printed.
  const PlayerFolders player = FindPlayerFolders();
  ::setenv("HOME", kept_home.c_str(), 1);
  EXPECT_EQ(player.saves + player.config + player.pictures, "");
  auto listing = [] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(".")) names.push_back(e.path().string());
    // A directory is iterated in no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = listing();
  FrameStep loop(game, window, Settings{}, player);
  // Two volume steps mean two settings changes that cannot be kept, but the exact comparison of
  // the error output below allows the complaint only once.
  window.arriving.emplace(3500, [](WindowRequests& r) { r.music_steps = -1; });
  window.arriving.emplace(3600, [](WindowRequests& r) { r.music_steps = -1; });
  window.arriving.emplace(3700, [](WindowRequests& r) { r.screenshot = true; });
  ::testing::internal::CaptureStderr();
  while (window.now < 4000) loop.Step(true);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "miltea: the settings are not kept: there is no config folder: $HOME is \"rel\", not an absolute path "
            "(and $XDG_CONFIG_HOME is not set)\n"
            "miltea: no screenshot: there is no pictures folder: $HOME is \"rel\", not an absolute path "
            "(and $XDG_PICTURES_DIR is not set)\n");
  EXPECT_EQ(window.music, 60) << "the volume still steps";
  EXPECT_EQ(listing(), before) << "nothing written in the working folder";
}

// A settings file the game could not read at the start holds the player's
// keys and volumes: a volume stepped in that run writes nothing over it.
TEST_F(FrameStepTest, ASettingsFileThatCouldNotBeReadIsNeverWrittenOver) {
  PlayerFolders player;
  player.config = data.path() + "/config";
  std::filesystem::create_directory(player.config);
  const std::string path = player.config + "/settings.conf";
  // The file asks for a music volume of 20. The window ends at 80, one step down from the default
  // 100, which shows that nothing from the refused file was used.
  const std::string long_file = "music_volume = 20\nkey_jump = C\n" + std::string(70000, '#') + "\n";
  { std::ofstream(path) << long_file; }
  ::testing::internal::CaptureStderr();
  // LoadSettings reports through this flag that the file must not be replaced. The caller has to
  // pass that on with LeaveSettingsFileAlone before the first step, since any step may bring a
  // change to be saved.
  bool may_write = true;
  Settings settings = LoadSettings(player.config, &may_write);
  FrameStep loop(game, window, settings, player);
  if (!may_write) loop.LeaveSettingsFileAlone();
  window.arriving.emplace(3500, [](WindowRequests& r) { r.music_steps = -1; });
  // A second change of another kind, so that both a volume and a window setting try to reach the
  // file. The single line counted below covers the loading and both of these.
  window.arriving.emplace(3600, [](WindowRequests& r) { r.toggle_fullscreen = true; });
  while (window.now < 4000) loop.Step(true);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once: " << said;
  EXPECT_NE(said.find("the file is left as it is"), std::string::npos) << said;
  EXPECT_EQ(window.music, 80) << "the volume still steps";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), long_file);
}

// Presses of the window's keys, one a tenth of a second apart from `at`.
using Press = void (*)(WindowRequests&);
void Escape(WindowRequests& r) { r.escape = true; }
void Up(WindowRequests& r) { r.up = true; }
void Down(WindowRequests& r) { r.down = true; }
void Left(WindowRequests& r) { r.left = true; }
void Right(WindowRequests& r) { r.right = true; }
void Confirm(WindowRequests& r) { r.confirm = true; }
void Back(WindowRequests& r) { r.back = true; }
// Returns the time 100 ms after the last press, so calls can be chained and a loop run up to that
// time has delivered them all. Five presses from 4000 land at 4000 to 4400 and the result is 4500.
std::uint64_t PressAt(FakeWindow& window, std::uint64_t at, std::initializer_list<Press> presses) {
  for (Press p : presses) window.arriving.emplace(at, p), at += 100;
  return at;
}

TEST_F(FrameStepTest, EscOpensTheMenuWhoseQuitAsksBeforeQuittingAndNoTickRunsWhileItIsOpen) {
  FrameStep loop = Loop();
  const Picture& frame = game.Form1.Image1.picture;
  PressAt(window, 4000, {Escape, Down, Down, Down, Confirm});  // Quit: the question
  PressAt(window, 6000, {Back, Escape});  // back to the menu, and out of it
  while (window.now < 4000) ASSERT_TRUE(loop.Step(true));
  const std::int64_t opened_at = loop.Ticks();
  // A copy of the pixels, because frame refers to the game's live picture and would match itself
  // whatever was drawn into it.
  const std::vector<Pixel> game_frame(frame.Pixels().begin(), frame.Pixels().end());
  EXPECT_TRUE(loop.menu().IsOpen());
  EXPECT_NE(loop.Shown(), &frame) << "the menu is drawn over a copy";
  EXPECT_FALSE(std::ranges::equal(loop.Shown()->Pixels(), game_frame));
  while (window.now < 4400) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(loop.menu().screen(), MenuScreen::kQuit);
  while (window.now < 6000) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(loop.menu().screen(), MenuScreen::kMain);
  // Backing out of the question leaves the cursor on the entry that asked it, not at the top of
  // the menu.
  EXPECT_EQ(loop.menu().cursor(), static_cast<int>(MenuChoice::kQuit));
  EXPECT_EQ(loop.Ticks(), opened_at);
  EXPECT_TRUE(std::ranges::equal(frame.Pixels(), game_frame)) << "the game's frame is the game's";
  while (window.now < 7000) ASSERT_TRUE(loop.Step(true));
  EXPECT_FALSE(loop.menu().IsOpen());
  EXPECT_EQ(loop.Shown(), &frame);
  // The menu closes at 6100, so ticks run at 6200, 6300 and on to 7000, which makes nine.
  EXPECT_EQ(loop.Ticks(), opened_at + 9) << "ticks again 100 ms after the menu closed";
  EXPECT_EQ(window.forgotten, 1) << "the key that closed it is not the game's";

  // Up from Resume is Quit; confirming the question ends the game.
  PressAt(window, 7000, {Escape, Up, Confirm, Confirm});
  bool going_on = true;
  while (going_on && window.now < 9000) going_on = loop.Step(true);
  EXPECT_FALSE(going_on);
  EXPECT_EQ(window.now, 7300u);
}

// Every option reaches the window at once and the settings file, whose own
// lines and comments stay; Restore defaults takes back all but the language
// and the keys.
TEST_F(FrameStepTest, TheMenusOptionsChangeTheWindowAndTheGameAtOnceAndAreKept) {
  PlayerFolders player;
  player.config = data.path() + "/config";
  std::filesystem::create_directory(player.config);
  const std::string path = player.config + "/settings.conf";
  { std::ofstream(path) << "# my own note\nmusic_volume = 100\nkey_jump = C\n"; }
  bool may_write = true;
  FrameStep loop(game, window, LoadSettings(player.config, &may_write), player);
  ASSERT_TRUE(may_write);
  auto file = [&path] {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string before = game.words().menu_choices[0];
  std::uint64_t at = PressAt(window, 3500, {Escape, Down, Confirm});  // Options
  // Walks down the options: Right sets the scale to 1, the two Confirms turn on whole scales and
  // fullscreen, and Left takes the music from 100 to 90. The two Downs after that pass over the
  // effects volume to reach the mute.
  at = PressAt(window, at, {Right, Down, Confirm, Down, Confirm, Down, Left, Down, Down, Confirm});
  while (window.now < at) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(loop.menu().screen(), MenuScreen::kOptions);
  EXPECT_EQ(window.scale, 1);
  EXPECT_TRUE(window.whole);
  EXPECT_TRUE(window.fullscreen);
  EXPECT_EQ(window.music, 0) << "muted";
  EXPECT_EQ(window.effects, 0);
  EXPECT_EQ(window.title_note, "音を消しました");
  EXPECT_EQ(loop.settings().music_volume, 90) << "the volume is kept under the mute";

  // The language: with no English messages the game stays as it was and
  // says why; with them, it speaks English from the next picture on.
  const auto japanese_messages = game.Messages;
  at = PressAt(window, at, {Down, Confirm});
  ::testing::internal::CaptureStderr();
  while (window.now < at) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "miltea: the game stays in its language: \"kaiwa_en.ptx\" cannot be opened: the file is missing\n");
  EXPECT_EQ(game.language(), Language::kJapanese);
  EXPECT_EQ(game.Messages, japanese_messages);
  data.Write("kaiwa_en.ptx", "1\r\nHello\r\n*\r\nSee you\r\n*\r\n");
  // One Confirm is enough, as the failed attempt left the cursor on the language.
  at = PressAt(window, at, {Confirm});
  while (window.now < at) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(game.language(), Language::kEnglish);
  EXPECT_STREQ(game.words().menu_choices[0], "Resume");
  EXPECT_NE(before, "Resume");
  EXPECT_NE(game.Messages, japanese_messages) << "the messages are read again";
  const std::string kept = file();
  for (const char* line : {"# my own note\n", "key_jump = C\n", "scale = 1\n", "scaling = whole\n",
                           "fullscreen = yes\n", "music_volume = 90\n", "mute = yes\n", "language = en\n"})
    EXPECT_NE(kept.find(line), std::string::npos) << line << " in:\n" << kept;
  // The new volume has to replace the old line; if it were only added at the end, the file would
  // hold both values.
  EXPECT_EQ(kept.find("music_volume = 100"), std::string::npos) << "the line changed in its place";

  at = PressAt(window, at, {Down, Confirm});  // Restore defaults
  while (window.now < at) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(window.scale, 0);
  EXPECT_FALSE(window.whole);
  EXPECT_FALSE(window.fullscreen);
  // Full volume also shows that the mute was lifted, since a muted game sends 0.
  EXPECT_EQ(window.music, 100);
  EXPECT_EQ(game.language(), Language::kEnglish) << "the language stays the one chosen";
  Settings defaults_but_language;
  defaults_but_language.language = Language::kEnglish;
  defaults_but_language.bindings.keys[static_cast<int>(GameKey::kJump)] = {"C"};
  // Read from the file rather than from the loop, so this also proves that the restored values
  // were saved.
  EXPECT_EQ(LoadSettings(player.config), defaults_but_language);
}

// A key put elsewhere in the menu's controls plays at once and is there
// again at the next start; the hints name the keys of the device last used,
// a pad's by its family's names.
TEST_F(FrameStepTest, ARebindingMadeInTheMenuSurvivesARestartAndTheHintsNameTheDeviceLastUsed) {
  PlayerFolders player;
  player.config = data.path() + "/config";
  {
    FrameStep loop(game, window, LoadSettings(player.config), player);
    // Two Downs reach the controls and four more the jump key; the last Confirm leaves the menu
    // waiting for a key. The key itself comes at the returned time, after that wait has begun.
    std::uint64_t at = PressAt(window, 3500, {Escape, Down, Down, Confirm, Down, Down, Down, Down, Confirm});
    window.arriving.emplace(at, [](WindowRequests& r) {
      r.key_pressed = "C";
      r.device = WindowRequests::Device::kKeyboard;
    });
    while (window.now < at + 50) ASSERT_TRUE(loop.Step(true));
    EXPECT_EQ(window.bindings.keys[static_cast<int>(GameKey::kJump)], std::vector<std::string>{"C"});
    EXPECT_EQ(loop.View().confirm_key, "C") << "the hint names the new key";
    // Only the device changes here and nothing is pressed, which is enough to switch the hints to
    // the pad's names.
    window.arriving.emplace(at + 100, [](WindowRequests& r) {
      r.device = WindowRequests::Device::kPad;
      r.pad_family = WindowRequests::PadFamily::kPlayStation;
    });
    while (window.now < at + 150) ASSERT_TRUE(loop.Step(true));
    EXPECT_EQ(loop.View().confirm_key, "×");
    EXPECT_EQ(loop.View().back_key, "○");
    EXPECT_EQ(loop.View().pad[static_cast<int>(GameKey::kPause)], "Options");
  }
  // A fresh load after the loop is gone plays the part of the restart, so the new key can only
  // come from the file.
  const Settings again = LoadSettings(player.config);
  EXPECT_EQ(again.bindings.keys[static_cast<int>(GameKey::kJump)], std::vector<std::string>{"C"});
  EXPECT_EQ(again.bindings.keys[static_cast<int>(GameKey::kSword)], std::vector<std::string>{"X"});
}

// A notice is drawn over the picture while it lasts (a fullscreen player has
// no title bar), never into the game's frame.
TEST_F(FrameStepTest, ANoticeShowsOverThePictureForTwoSecondsAndLeavesTheGamesFrameAlone) {
  FrameStep loop = Loop();
  const Picture& frame = game.Form1.Image1.picture;
  window.arriving.emplace(3500, [](WindowRequests& r) { r.music_steps = -1; });
  while (window.now < 3500) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(window.title_note, "音楽 80%");
  // Asserted, since comparing the frame with itself below would find no difference and mean
  // nothing.
  ASSERT_NE(loop.Shown(), &frame);
  const Picture& shown = *loop.Shown();
  // Above and below are meant as seen on the screen: rows 0 to 39 count as above, the rest as
  // below. Each row counts once, because the inner loop stops at its first differing pixel.
  int differing_rows_below_40 = 0, differing_rows_above_40 = 0;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x)
      if (shown.Pixels()[y * frame.Width() + x] != frame.Pixels()[y * frame.Width() + x]) {
        ++(y < 40 ? differing_rows_above_40 : differing_rows_below_40);
        break;
      }
  EXPECT_GT(differing_rows_above_40, 10) << "a panel at the top";
  EXPECT_EQ(differing_rows_below_40, 0);
  while (window.now < 3500 + FrameStep::kNoteMs + 100) ASSERT_TRUE(loop.Step(true));
  EXPECT_EQ(loop.Shown(), &frame);

  // A save the save menu tried is told once the tick is over, with its reason.
  struct Case {
    // Counted from 0, while the notice counts from 1: file 2 is announced as ファイル３.
    int file;
    bool written;
    const char* why;
    const char* said;
  } cases[] = {{0, true, "", "ファイル１にセーブしました"},
               {2, false, "No space left on device", "ファイル３にセーブできませんでした: No space left on device"}};
  for (const Case& c : cases) {
    game.OnSaveTried(c.file, c.written, c.why);
    // 150 ms is longer than one tick's interval, so a tick has ended and the notice is up. It is
    // also far shorter than a notice lasts, so the second case has to replace the first one's
    // text.
    const std::uint64_t from = window.now;
    while (window.now < from + 150) ASSERT_TRUE(loop.Step(true));
    EXPECT_EQ(window.title_note, c.said);
    EXPECT_EQ(loop.View().notice, c.said);
    EXPECT_NE(loop.Shown(), &frame);
  }
}

TEST_F(FrameStepTest, CtrlQQuitsAtOnceAndAKeyLeavesTheEndingsLastScreenOnly) {
  {
    FrameStep loop = Loop();
    window.arriving.emplace(3200, [](WindowRequests& r) { r.confirm = true; });
    window.arriving.emplace(3400, [](WindowRequests& r) { r.quit_now = true; });
    while (window.now < 3300) ASSERT_TRUE(loop.Step(true)) << "a key in play is the game's";
    EXPECT_FALSE(loop.Step(true));
  }
  // The last walk still going: a key does nothing; once it is over, it ends the game.
  game.GameMode = gmEnding;
  game.TileCol = 230;
  game.Creatures[0].X = 0;
  FrameStep loop = Loop();
  // Times are taken from window.now because the clock already stands past 3000 from the loop
  // above. The first press falls while the walk is going on, the second after it has been marked
  // as over.
  window.arriving.emplace(window.now + 50, [](WindowRequests& r) { r.back = true; });
  window.arriving.emplace(window.now + 5000, [](WindowRequests& r) { r.back = true; });
  const std::uint64_t from = window.now;
  while (window.now < from + 4000) ASSERT_TRUE(loop.Step(true));
  // Moving this creature from 0 to -64 is what turns the walk from still going to over, the one
  // change between the two presses.
  game.Creatures[0].X = -64;
  bool going_on = true;
  while (going_on && window.now < from + 6000) going_on = loop.Step(true);
  EXPECT_FALSE(going_on);
}

TEST_F(FrameStepTest, AtAReplaysEndThePlayerPlaysOnAndARecordingThatWentAnotherWaySaysSo) {
  // Held throughout, so X must read as down again as soon as the script lets go of the keys.
  window.keyboard.virtual_keys = {VK_X};
  struct Case {
    const char* keys;
    std::optional<RecordedEnd> end;
    std::int64_t last_tick;
    // Only the start of the message is compared, which lets the second case leave out the rest of
    // a line that goes on past these words.
    const char* said;
  } cases[] = {
      {"1 -\n3 Z\n", std::nullopt, 3, "miltea: the replay has ended after tick 3; the keyboard and pad play on\n"},
      {"1 -\n3 Z\n# ended after tick 5, state 0000000000001234\n", RecordedEnd{5, 0x1234}, 5,
       "miltea: the replay went another way: after tick 5 the game is not in the state"},
  };
  for (const Case& c : cases) {
    // Declared before the loop, which is handed its address, so that it outlives the loop.
    KeyScript script = KeyScript::Parse(c.keys);
    EXPECT_EQ(FindEndOfRecording(c.keys).has_value(), c.end.has_value());
    FrameStep loop = Loop();
    loop.UseScript(&script, c.end);
    ::testing::internal::CaptureStderr();
    while (loop.Ticks() < c.last_tick) {
      loop.Step(true);
      // After the last tick the keys are already the player's again, so the script is checked only
      // before it. In the second case Z must be up until tick 3 and down after ticks 3 and 4.
      if (loop.Ticks() < c.last_tick) {
        EXPECT_EQ(window.KeyDown(VK_Z), loop.Ticks() >= 3) << "the file's keys, not the keyboard's";
      }
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    EXPECT_TRUE(window.KeyDown(VK_X)) << "the keyboard again";
    EXPECT_EQ(window.title_note, "リプレイ終了");
  }
}

// The game speed assist: the same ticks, only further apart (the splash's
// wait too); a game played at 60 % is in the very state it would be at 100 %.
TEST(GameSpeedTest, TheTicksComeFurtherApartAndStayTheSameTicks) {
  testing::DataDir data;
  struct Case {
    int speed;
    // Both times are divided by the speed: at 80 % 3000 becomes 3750 and 100 becomes 125; at 60 %
    // they become 5000 and 166.7, rounded to 167.
    std::uint64_t first, interval;
  } cases[] = {{100, 3000, 100}, {80, 3750, 125}, {60, 5000, 167}};
  const KeyScript script = KeyScript::Parse("1 -\n12 Z\n13 -\n30 RIGHT\n");
  std::optional<std::uint64_t> digest_at_full_speed;
  for (const Case& c : cases) {
    FakeWindow window;
    Game game(window);
    game.Start();
    Settings settings;
    settings.assists.game_speed = c.speed;
    FrameStep loop(game, window, settings, PlayerFolders{});
    // With no recorded end the script finishes at its last line, tick 30, and the remaining ticks
    // run on the window's empty keyboard. The message about that is captured and dropped.
    loop.UseScript(&script, std::nullopt);
    ::testing::internal::CaptureStderr();
    while (loop.Ticks() < 40) ASSERT_TRUE(loop.Step(true));
    ::testing::internal::GetCapturedStderr();
    ASSERT_GE(window.tick_times.size(), 40u);
    EXPECT_EQ(window.tick_times[0], c.first) << c.speed << "%";
    for (std::size_t i = 20; i < 40; ++i)
      EXPECT_EQ(window.tick_times[i] - window.tick_times[i - 1], c.interval) << c.speed << "%, tick " << i + 1;
    // The 100 % case has to stay first in the table, because the first digest taken is the one the
    // slower games are measured against.
    if (!digest_at_full_speed) digest_at_full_speed = StateDigest(game);
    EXPECT_EQ(StateDigest(game), *digest_at_full_speed) << c.speed << "%";
  }
}

// A recording's end past any tick a game reaches would keep the keys from
// the player for ever: the file is refused, naming the line.
TEST(RecordedEndTest, AnEndPastTheLastTickAKeyFileCanNameIsRefused) {
  const std::string keys = "seed 3\n1 -\n";
  // The limit is the largest signed 32-bit number, tried at the limit and one past it. The third
  // value still fits in 64 bits but the fourth does not, so a number too long to be read must be
  // refused in the same way, not wrapped or cut short.
  struct Case {
    const char* end;
    std::int64_t tick;  // 0: refused
  } cases[] = {
      {"# ended after tick 2147483647, state 00000000000000ff\n", 2147483647},
      {"# ended after tick 2147483648, state 00000000000000ff\n", 0},
      {"# ended after tick 999999999999999999, state 00000000000000ff\n", 0},
      {"# ended after tick 99999999999999999999999, state 00000000000000ff\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    if (c.tick != 0) {
      std::optional<RecordedEnd> end = FindEndOfRecording(keys + c.end);
      ASSERT_TRUE(end.has_value());
      EXPECT_EQ(end->last_tick, c.tick);
      EXPECT_EQ(end->digest, 0xffu);
      continue;
    }
    try {
      FindEndOfRecording(keys + c.end);
      // Reached only when nothing was thrown, so an end that is accepted fails the test instead of
      // passing unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("line 3: the recording ends after tick ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("past the last tick a key file can name (2147483647)"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace miltea
