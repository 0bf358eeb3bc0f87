// The SDL back end itself, without a display (SDL's "dummy" video driver):
// what reaches the game of keys tapped between two ticks, and a machine
// where no sound device opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu/player_menu.h"
#include "platform/keys.h"
#include "platform/media_player.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"

namespace miltea {
namespace {

void Push(Uint32 type, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = SDL_GetKeyFromScancode(code);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A tap: down and up both in the queue before the tick looks, while the
// keyboard's state already says the key is up.
void Tap(SDL_Scancode code) {
  Push(SDL_KEYDOWN, code);
  Push(SDL_KEYUP, code);
}

// What the loop does between two ticks: it reads the window's events, then
// the next tick fixes its keys.
void NextTick(SdlPlatform& platform) {
  WindowRequests requests;
  platform.HandleEvents(0, nullptr, &requests);
  platform.LatchKeys();
}

class SdlPlatformTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(SdlPlatformTest, AKeyTappedBetweenTwoTicksIsHeldInTheNextTickOnly) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSession session;
  ASSERT_TRUE(session.Started()) << session.Problem();
  SdlPlatform platform;

  struct Case {
    const char* what;
    std::vector<SDL_Scancode> taps;
    std::vector<int> held;  // the game keys held in the next tick
  };
  const Case cases[] = {
      {"one tap of X", {SDL_SCANCODE_X}, {VK_X}},
      {"Z and an arrow in the same tick", {SDL_SCANCODE_Z, SDL_SCANCODE_LEFT}, {VK_Z, VK_LEFT}},
      {"the same key twice in one tick", {SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE}, {VK_SPACE}},
      {"a key the game does not use", {SDL_SCANCODE_Q}, {}},
      {"Enter, which pauses and confirms as Space does", {SDL_SCANCODE_RETURN}, {VK_SPACE}},
      {"keypad Enter", {SDL_SCANCODE_KP_ENTER}, {VK_SPACE}},
  };
  const int game_keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE};
  for (const Case& c : cases) {
    for (SDL_Scancode code : c.taps) Tap(code);
    NextTick(platform);
    for (int key : game_keys) {
      const bool want = std::find(c.held.begin(), c.held.end(), key) != c.held.end();
      EXPECT_EQ(platform.KeyDown(key), want) << c.what << ": key " << key;
    }
    // The game asks many times within a tick: the answer stays.
    for (int key : c.held) EXPECT_TRUE(platform.KeyDown(key)) << c.what;
    NextTick(platform);
    for (int key : game_keys) EXPECT_FALSE(platform.KeyDown(key)) << c.what << ": still held a tick later";
  }

  // A tap the window took for itself (the key that answered the quit
  // question) is forgotten before the game's next tick.
  Tap(SDL_SCANCODE_X);
  WindowRequests answered;
  platform.HandleEvents(0, nullptr, &answered);
  platform.ForgetPresses();
  platform.LatchKeys();
  EXPECT_FALSE(platform.KeyDown(VK_X));

  // Keys moved elsewhere in the settings: a tap of the new key counts, the
  // old one no longer does.
  KeyBindings bindings = KeyBindings::Defaults();
  bindings.keys[static_cast<int>(GameKey::kJump)] = {"A"};
  platform.UseBindings(bindings);
  Tap(SDL_SCANCODE_A);
  NextTick(platform);
  EXPECT_TRUE(platform.KeyDown(VK_Z)) << "jump is on A now";
  NextTick(platform);
  Tap(SDL_SCANCODE_Z);
  NextTick(platform);
  EXPECT_FALSE(platform.KeyDown(VK_Z)) << "Z no longer jumps";
}

// No sound device: the game still starts, says so in one line of its own
// (whatever ALSA said while looking is kept from the player), and its players
// keep their time in silence, so the tunes still end and loop when they should.
TEST_F(SdlPlatformTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoInOneLine) {
  // A card no machine has (or, where SDL has no ALSA, a driver it lacks).
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:99,0", 1);
  testing::internal::CaptureStderr();
  std::string said;
  {
    SdlSession session;
    said = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");
    ASSERT_TRUE(session.Started()) << session.Problem();
    int about_sound = 0;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind("miltea: ", 0), 0u) << "not the game's own line: " << line;
      if (line.find("no audio device") != std::string::npos) {
        ++about_sound;
        EXPECT_NE(line.find("playing without sound"), std::string::npos) << line;
      }
    }
    EXPECT_EQ(about_sound, 1) << said;

    SdlPlatform platform;
    std::unique_ptr<MediaPlayer> tune = platform.CreateMediaPlayer("bgm1");
    tune->FileName = "music_a.mid";
    ASSERT_NO_THROW(tune->Open());
    int ended = 0;
    tune->OnNotify = [&ended] { ++ended; };
    tune->Play();
    // The tune's clock moves 100 ms with every tick, as in the simulator.
    const int length_ticks = tune->LengthMs() / 100;
    ASSERT_GT(length_ticks, 10);
    WindowRequests requests;
    int ticks = 0;
    while (ticks < length_ticks + 5 && ended == 0) {
      platform.LatchKeys();
      ++ticks;
      platform.HandleEvents(0, nullptr, &requests);
    }
    EXPECT_EQ(ended, 1) << "the silent tune of " << tune->LengthMs() << " ms never ended";
    EXPECT_NEAR(ticks, length_ticks, 1) << "the silent tune of " << tune->LengthMs() << " ms ends on its tick";
  }
}

// The player's menu driven by the window's own events, from the keyboard
// alone and from a pad alone (one of SDL's virtual joysticks).
TEST_F(SdlPlatformTest, TheMenuIsDrivenByTheKeyboardAloneAndByAPadAlone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSession session;
  ASSERT_TRUE(session.Started()) << session.Problem();
  SdlPlatform platform;
  PlayerMenu menu;
  Settings settings;
  auto look = [&] {
    WindowRequests requests;
    platform.HandleEvents(0, nullptr, &requests);
    return requests;
  };
  auto answer = [&](const WindowRequests& r) { return menu.Answer(MenuKeysOf(r), &settings, Language::kJapanese); };

  // Esc opens it; Down and Return choose Options; X goes back to the main
  // screen; Up from Resume is Quit, and keypad Enter asks and confirms.
  Tap(SDL_SCANCODE_ESCAPE);
  WindowRequests r = look();
  EXPECT_TRUE(r.escape);
  EXPECT_EQ(r.device, WindowRequests::Device::kKeyboard);
  menu.Open();
  for (SDL_Scancode code : {SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN}) Tap(code), answer(look());
  EXPECT_EQ(menu.screen(), MenuScreen::kOptions);
  Tap(SDL_SCANCODE_X);
  answer(look());
  EXPECT_EQ(menu.screen(), MenuScreen::kMain);
  for (SDL_Scancode code : {SDL_SCANCODE_UP, SDL_SCANCODE_UP, SDL_SCANCODE_KP_ENTER}) Tap(code), answer(look());
  EXPECT_EQ(menu.screen(), MenuScreen::kQuit);
  Tap(SDL_SCANCODE_KP_ENTER);
  EXPECT_EQ(answer(look()), MenuAnswer::kQuit);

  // A pad: Back opens it, the d-pad moves, south chooses, east goes back.
  platform.StartJoystick();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
  look();
  auto press = [&](SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
    const WindowRequests down = look();
    SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
    look();
    return down;
  };
  r = press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_TRUE(r.escape);
  EXPECT_EQ(r.device, WindowRequests::Device::kPad);
  menu.Open();
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  EXPECT_EQ(menu.cursor(), static_cast<int>(MenuChoice::kControls));
  answer(press(SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(menu.screen(), MenuScreen::kControls);
  answer(press(SDL_CONTROLLER_BUTTON_B));
  EXPECT_EQ(menu.screen(), MenuScreen::kMain);
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_UP));
  EXPECT_EQ(answer(press(SDL_CONTROLLER_BUTTON_A)), MenuAnswer::kNothing);
  EXPECT_EQ(menu.screen(), MenuScreen::kOptions);
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  answer(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  EXPECT_EQ(answer(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT)), MenuAnswer::kSettingsChanged);
  EXPECT_EQ(settings.music_volume, 90) << "the d-pad's left turns the music down";
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_X).button_pressed, PadButton::kWest) << "for the controls";
  // Start held opens the menu too, once; a short press only pauses.
  EXPECT_FALSE(press(SDL_CONTROLLER_BUTTON_START).escape);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  EXPECT_FALSE(look().escape);
  SDL_Delay(800);
  EXPECT_TRUE(look().escape) << "held for 0.8 s";
  EXPECT_FALSE(look().escape) << "once a hold";
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
  look();
  SDL_GameControllerClose(pad);
  SDL_JoystickDetachVirtual(index);

  // Alt+Enter is the window's fullscreen, not the game's Enter.
  platform.LatchKeys();  // the presses above are done with
  SDL_Event alt_enter{};
  alt_enter.type = SDL_KEYDOWN;
  alt_enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
  alt_enter.key.keysym.sym = SDLK_RETURN;
  alt_enter.key.keysym.mod = KMOD_LALT;
  ASSERT_EQ(SDL_PushEvent(&alt_enter), 1);
  Push(SDL_KEYUP, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(look().toggle_fullscreen);
  platform.LatchKeys();
  EXPECT_FALSE(platform.KeyDown(VK_SPACE));

  // The key pressed, by the name the settings give it, for the controls.
  Tap(SDL_SCANCODE_C);
  EXPECT_EQ(look().key_pressed, "C");
  Tap(SDL_SCANCODE_F12);
  EXPECT_EQ(look().key_pressed, "") << "the window's own";

  // A PlayStation pad (Sony's DualShock 4) is known by its family.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.vendor_id = 0x054c;
  desc.product_id = 0x09cc;
  desc.name = "DualShock 4";
  const int ps = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(ps, 0) << SDL_GetError();
  pad = SDL_GameControllerOpen(ps);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  stick = SDL_GameControllerGetJoystick(pad);
  look();
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A).pad_family, WindowRequests::PadFamily::kPlayStation);
  SDL_GameControllerClose(pad);
  SDL_JoystickDetachVirtual(ps);
}

}  // namespace
}  // namespace miltea
