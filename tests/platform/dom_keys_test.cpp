// The browser's keys reach the game's keys as the desktop's do: letters and
// digits by what the layout types, every other key by its place.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/dom_keys.h"

namespace miltea {
namespace {

struct Case {
  const char* code;
  const char* key;
  GameKey expected;  // the one game key it stands for
};

TEST(DomKeysTest, DefaultKeysByLabelOrPlace) {
  const Case cases[] = {
      {"ArrowLeft", "ArrowLeft", GameKey::kLeft},
      {"ArrowDown", "ArrowDown", GameKey::kDown},
      {"KeyZ", "z", GameKey::kJump},
      {"KeyZ", "Z", GameKey::kJump},     // with Shift held
      {"KeyW", "z", GameKey::kJump},     // AZERTY: Z is where QWERTY has W
      {"KeyY", "z", GameKey::kJump},     // QWERTZ
      {"KeyZ", "я", GameKey::kJump},     // Cyrillic: no label of ours, taken by its place
      {"KeyX", "x", GameKey::kSword},
      {"Space", " ", GameKey::kPause},
  };
  for (const Case& c : cases) {
    std::array<bool, kGameKeyCount> expected{};
    expected[static_cast<int>(c.expected)] = true;
    EXPECT_EQ(GameKeysOfDomKey(KeyBindings::Defaults(), c.code, c.key), expected) << c.code << " " << c.key;
  }
}

TEST(DomKeysTest, KeysOfNoGameKey) {
  const std::array<bool, kGameKeyCount> none{};
  // The Z place types y in QWERTZ and w in AZERTY.
  EXPECT_EQ(GameKeysOfDomKey(KeyBindings::Defaults(), "KeyZ", "y"), none);
  EXPECT_EQ(GameKeysOfDomKey(KeyBindings::Defaults(), "KeyZ", "w"), none);
  EXPECT_EQ(GameKeysOfDomKey(KeyBindings::Defaults(), "Tab", "Tab"), none);
  EXPECT_EQ(GameKeysOfDomKey(KeyBindings::Defaults(), "", "Unidentified"), none);
}

TEST(DomKeysTest, ChosenBindings) {
  KeyBindings bindings = KeyBindings::Defaults();
  bindings.keys[static_cast<int>(GameKey::kJump)] = {"LShift", "1"};
  bindings.keys[static_cast<int>(GameKey::kLeft)] = {"A", "Keypad4"};
  auto holds = [&](const char* code, const char* key, GameKey game_key) {
    return GameKeysOfDomKey(bindings, code, key)[static_cast<int>(game_key)];
  };
  EXPECT_TRUE(holds("ShiftLeft", "Shift", GameKey::kJump));
  EXPECT_FALSE(holds("ShiftRight", "Shift", GameKey::kJump));
  EXPECT_TRUE(holds("Digit1", "1", GameKey::kJump));
  EXPECT_TRUE(holds("Digit1", "!", GameKey::kJump));  // shifted: by its place
  EXPECT_FALSE(holds("KeyZ", "z", GameKey::kJump));   // Z is no longer bound
  EXPECT_TRUE(holds("KeyA", "a", GameKey::kLeft));
  EXPECT_TRUE(holds("Numpad4", "4", GameKey::kLeft));  // NumLock on: types a digit, but 4 is not bound
  EXPECT_TRUE(holds("Numpad4", "ArrowLeft", GameKey::kLeft));
}

TEST(DomKeysTest, UsageNumbers) {
  EXPECT_EQ(UsageOfDomCode("KeyA"), 4);
  EXPECT_EQ(UsageOfDomCode("KeyZ"), 29);
  EXPECT_EQ(UsageOfDomCode("Digit1"), 30);
  EXPECT_EQ(UsageOfDomCode("Digit0"), 39);
  EXPECT_EQ(UsageOfDomCode("Numpad9"), 97);
  EXPECT_EQ(UsageOfDomCode("Numpad0"), 98);
  EXPECT_EQ(UsageOfDomCode("KeyAB"), 0);
  EXPECT_EQ(UsageOfDomCode("F12"), 0);  // the window's own key
}

}  // namespace
}  // namespace miltea
