// Which keys of the keyboard and which buttons of a pad stand for the keys the
// game polls. The game itself only ever asks for Left, Right, Up, Down, Z, X
// and Space and for the joystick's buttons; the player may put any of them on
// other keys and buttons (settings.conf), and the platform reads them there.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miltea {

// The keys the game polls, by what they do in play.
enum class GameKey { kLeft, kRight, kUp, kDown, kJump, kSword, kPause };
inline constexpr int kGameKeyCount = 7;
inline constexpr std::array<GameKey, kGameKeyCount> kGameKeys = {
    GameKey::kLeft, GameKey::kRight, GameKey::kUp, GameKey::kDown, GameKey::kJump, GameKey::kSword, GameKey::kPause};
// Its virtual-key code (platform/keys.h) and its line in the settings file.
int VirtualKeyOf(GameKey key);
const char* SettingName(GameKey key);

// A key of the keyboard a game key may be put on. Letters and digits are the
// keys with that label in the player's layout; the others are found where
// they sit. `usage` is the key's USB HID usage number (what SDL calls its
// scancode).
struct KeyboardKey {
  const char* name;
  int usage;
  char label;  // 'a'..'z', '0'..'9', or 0 for a key found by its place
};
// By name, without regard to case ("z", "Left", "LShift"); nullptr for a name
// that is not a key one may bind (the window's own keys among them: Esc, Tab,
// F9 to F12).
const KeyboardKey* FindKeyboardKey(std::string_view name);
// The key one presses: the one labelled `label` (what the layout puts on it,
// when a letter or a digit), else the one at `usage`; nullptr for a key one
// may not bind.
const KeyboardKey* KeyboardKeyPressed(int usage, int label);

// A pad's buttons by position, as SDL's game-controller layer names them.
enum class PadButton { kSouth, kEast, kWest, kNorth, kBack, kStart, kLeftShoulder, kRightShoulder, kLeftStick, kRightStick };
inline constexpr int kPadButtonCount = 10;
const char* PadButtonName(PadButton button);
std::optional<PadButton> FindPadButton(std::string_view name);

// What a pad's buttons stand for: the joystick component's buttons 1 to 4
// (as the game reads them: 1 the sword and back, 2 jump and confirm, 3
// confirm, 4 back) and the pause key (Space).
enum class PadRole { kSword, kJump, kConfirm, kBack, kPause };
inline constexpr int kPadRoleCount = 5;
const char* SettingName(PadRole role);

struct KeyBindings {
  // Key names (as FindKeyboardKey takes them) for each game key.
  std::array<std::vector<std::string>, kGameKeyCount> keys;
  // Pad buttons for each role.
  std::array<std::vector<PadButton>, kPadRoleCount> pad;

  // The keys as they always were (arrows, Z, X, Space, with Enter and keypad
  // Enter beside Space) and the common pad
  // layout: south jumps and confirms, east (and west) swing and go back,
  // north goes back, Start pauses.
  static KeyBindings Defaults();
  bool operator==(const KeyBindings&) const = default;
};

// A settings line's value: names separated by blanks or commas. False with
// *why when a name is unknown (or, for keys, when there is none at all).
bool ReadKeyNames(std::string_view text, std::vector<std::string>* names, std::string* why);
bool ReadPadButtons(std::string_view text, std::vector<PadButton>* buttons, std::string* why);
// The same values as a settings line writes them.
std::string KeyNamesText(const std::vector<std::string>& names);
std::string PadButtonsText(const std::vector<PadButton>& buttons);

}  // namespace miltea
