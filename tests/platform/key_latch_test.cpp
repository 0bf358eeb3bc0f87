// The keys a tick reads, as the window and the page fill them from their
// events: keys held over several ticks, one game key on two keys of the
// keyboard, the window losing the keyboard, the pad's share, and a key
// file's keys over all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joy/joy.h"
#include "platform/shared/key_latch.h"
#include "platform/keys.h"

namespace miltea {
namespace {

GameKeySet Only(GameKey key) {
  GameKeySet keys{};
  keys[static_cast<int>(key)] = true;
  return keys;
}

// The game keys KeyDown answers for, as letters: L R U D Z X S.
std::string Held(const KeyLatch& latch) {
  std::string held;
  const char names[] = "LRUDZXS";
  for (int i = 0; i < kGameKeyCount; ++i)
    if (latch.KeyDown(VirtualKeyOf(kGameKeys[i]))) held += names[i];
  return held;
}

TEST(KeyLatchTest, WhatEachTickReadsAfterTheEventsBeforeIt) {
  // `+name` a key down, `-name` up, `!` the window lost the keyboard, `|` a
  // tick latches. "KeyZ" and "KeyA" are both put on jump, "ArrowLeft" on left.
  struct Case {
    const char* what;
    std::vector<std::string> events;
    std::vector<std::string> ticks;  // what each latch leaves held
  };
  const Case cases[] = {
      {"a key held over three ticks, then let go", {"+KeyZ", "|", "|", "|", "-KeyZ", "|"}, {"Z", "Z", "Z", ""}},
      {"two keys on jump: letting one go keeps it held",
       {"+KeyZ", "+KeyA", "|", "-KeyZ", "|", "-KeyA", "|"},
       {"Z", "Z", ""}},
      {"a tap and a held key in the same tick", {"+ArrowLeft", "+KeyZ", "-KeyZ", "|", "|"}, {"LZ", "L"}},
      {"the keyboard lost after a press: the press still counts, once", {"+KeyZ", "!", "|", "|"}, {"Z", ""}},
      {"a key let go while the keyboard was away is not held on", {"+KeyZ", "|", "!", "|"}, {"Z", ""}},
  };
  for (const Case& c : cases) {
    KeyLatch latch;
    std::vector<std::string> seen;
    for (const std::string& e : c.events) {
      if (e == "|") {
        latch.Latch(nullptr);
        seen.push_back(Held(latch));
      } else if (e == "!") {
        latch.ReleaseAll();
      } else {
        const std::string source = e.substr(1);
        latch.KeyEvent(source, Only(source == "ArrowLeft" ? GameKey::kLeft : GameKey::kJump), e[0] == '+');
      }
    }
    EXPECT_EQ(seen, c.ticks) << c.what;
  }
}

class StillDevice : public JoyDevice {
 public:
  std::uint32_t GetDevCaps(std::uint32_t, JoyCaps*) override { return JOYERR_UNPLUGGED; }
  std::uint32_t GetPosEx(std::uint32_t, JoyInfoEx*) override { return JOYERR_UNPLUGGED; }
};

TEST(KeyLatchTest, ThePadCountsAtTheLatchAndAKeyFilesKeysStandForKeyboardAndPad) {
  StillDevice device;
  TJoystick pad(device);
  pad.CabX = pad.CabY = 32767;
  JoyInfoEx position;
  position.dwXpos = 0;  // left
  position.dwYpos = 32767;
  position.dwButtons = 1;  // button 1
  pad.UpdateState(position);

  KeyLatch latch;
  latch.UsePad(&pad);
  std::vector<GameKey> asked;
  auto start_held = [&asked](GameKey key) {
    asked.push_back(key);
    return key == GameKey::kPause;
  };
  latch.KeyEvent("KeyZ", Only(GameKey::kJump), true);
  latch.Latch(start_held);
  EXPECT_EQ(Held(latch), "ZS") << "the pad's Start is Space, beside the keyboard's keys";
  EXPECT_EQ(asked, (std::vector<GameKey>{GameKey::kLeft, GameKey::kRight, GameKey::kUp, GameKey::kDown,
                                         GameKey::kSword, GameKey::kPause}))
      << "the pad is asked only for the keys the keyboard does not hold";
  EXPECT_EQ(latch.JoyState(kJoyLeft), 1);
  EXPECT_EQ(latch.JoyState(kJoyButton1), 1);
  EXPECT_EQ(latch.JoyState(kJoyRight), 0);

  HeldKeys script;
  script.virtual_keys = {VK_RIGHT};
  script.joystick.set(kJoyButton1 + 1);
  latch.UseScriptedKeys(&script);
  EXPECT_EQ(Held(latch), "R") << "the key file's keys alone, not the keyboard's or the pad's";
  EXPECT_EQ(latch.JoyState(kJoyLeft), 0);
  EXPECT_EQ(latch.JoyState(kJoyButton1), 0);
  EXPECT_EQ(latch.JoyState(kJoyButton1 + 1), 1);
  EXPECT_EQ(latch.JoyState(kJoyInputs), 0);

  // The key file has ended: the keyboard and the pad again, as last latched.
  latch.UseScriptedKeys(nullptr);
  EXPECT_EQ(Held(latch), "ZS");
  EXPECT_EQ(latch.JoyState(kJoyButton1), 1);
}

}  // namespace
}  // namespace miltea
