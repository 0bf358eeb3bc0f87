/*
 * Translates between the names in a settings line and the keys and buttons they stand for. A line
 * is split into words, each word is looked up in a fixed table, and the result is kept as the
 * table's own spelling for keys or as an enum value for pad buttons. Writing joins these with
 * blanks, so a list that was read in reads back the same. Enum values index several tables here
 * directly, so an enum and its tables must change order together.
 */
#include "platform/shared/key_bindings.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/shared/excerpt.h"
#include "platform/keys.h"

namespace miltea {

namespace {

// Searches run from the top and the first match wins. Return and Enter share usage 40, so a press
// there is reported as Return, while either name can be found by FindKeyboardKey. A label of 0
// marks an entry matched by usage.
constexpr KeyboardKey kKeyboardKeys[] = {
    {"A", 4, 'a'},
    {"B", 5, 'b'},
    {"C", 6, 'c'},
    {"D", 7, 'd'},
    {"E", 8, 'e'},
    {"F", 9, 'f'},
    {"G", 10, 'g'},
    {"H", 11, 'h'},
    {"I", 12, 'i'},
    {"J", 13, 'j'},
    {"K", 14, 'k'},
    {"L", 15, 'l'},
    {"M", 16, 'm'},
    {"N", 17, 'n'},
    {"O", 18, 'o'},
    {"P", 19, 'p'},
    {"Q", 20, 'q'},
    {"R", 21, 'r'},
    {"S", 22, 's'},
    {"T", 23, 't'},
    {"U", 24, 'u'},
    {"V", 25, 'v'},
    {"W", 26, 'w'},
    {"X", 27, 'x'},
    {"Y", 28, 'y'},
    {"Z", 29, 'z'},
    {"0", 39, '0'},
    {"1", 30, '1'},
    {"2", 31, '2'},
    {"3", 32, '3'},
    {"4", 33, '4'},
    {"5", 34, '5'},
    {"6", 35, '6'},
    {"7", 36, '7'},
    {"8", 37, '8'},
    {"9", 38, '9'},
    {"Left", 80, 0},       {"Right", 79, 0},      {"Up", 82, 0},        {"Down", 81, 0},
    {"Space", 44, 0},      {"Return", 40, 0},     {"Enter", 40, 0},     {"Backspace", 42, 0},
    {"LShift", 225, 0},    {"RShift", 229, 0},    {"LCtrl", 224, 0},    {"RCtrl", 228, 0},
    {"LAlt", 226, 0},      {"RAlt", 230, 0},      {"Insert", 73, 0},    {"Delete", 76, 0},
    {"Home", 74, 0},       {"End", 77, 0},        {"PageUp", 75, 0},    {"PageDown", 78, 0},
    {"Minus", 45, 0},      {"Equals", 46, 0},     {"LeftBracket", 47, 0}, {"RightBracket", 48, 0},
    {"Backslash", 49, 0},  {"Semicolon", 51, 0},  {"Apostrophe", 52, 0}, {"Grave", 53, 0},
    {"Comma", 54, 0},      {"Period", 55, 0},     {"Slash", 56, 0},     {"KeypadEnter", 88, 0},
    {"F1", 58, 0},
    {"F2", 59, 0},
    {"F3", 60, 0},
    {"F4", 61, 0},
    {"F5", 62, 0},
    {"F6", 63, 0},
    {"F7", 64, 0},
    {"F8", 65, 0},
    {"Keypad0", 98, 0},
    {"Keypad1", 89, 0},
    {"Keypad2", 90, 0},
    {"Keypad3", 91, 0},
    {"Keypad4", 92, 0},
    {"Keypad5", 93, 0},
    {"Keypad6", 94, 0},
    {"Keypad7", 95, 0},
    {"Keypad8", 96, 0},
    {"Keypad9", 97, 0},
};

constexpr const char* kPadButtonNames[kPadButtonCount] = {
    "south", "east", "west", "north", "back", "start", "leftshoulder", "rightshoulder", "leftstick", "rightstick"};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep bytes above 127 from reaching tolower as negative values, which it does not accept.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Names separated by blanks or commas.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    // A run of separators ends one word and adds no empty ones: "Z, X" gives "Z" and "X". The last
    // word has no separator after it and is added below the loop.
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

int VirtualKeyOf(GameKey key) {
  // If kGameKeyCount grows without a new entry here, this still compiles and the new key gets code
  // 0.
  static constexpr int kCodes[kGameKeyCount] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X, VK_SPACE};
  return kCodes[static_cast<int>(key)];
}

const char* SettingName(GameKey key) {
  static constexpr const char* kNames[kGameKeyCount] = {"key_left", "key_right", "key_up",   "key_down",
                                                        "key_jump", "key_sword", "key_pause"};
  return kNames[static_cast<int>(key)];
}

const char* SettingName(PadRole role) {
  static constexpr const char* kNames[kPadRoleCount] = {"pad_sword", "pad_jump", "pad_confirm", "pad_back",
                                                        "pad_pause"};
  return kNames[static_cast<int>(role)];
}

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it.
const KeyboardKey* FindKeyboardKey(std::string_view name) {
  for (const KeyboardKey& key : kKeyboardKeys)
    if (SameName(key.name, name)) return &key;
  return nullptr;
}

const KeyboardKey* KeyboardKeyPressed(int usage, int label) {
  // A letter or digit goes by its label alone: label 'a' at usage 20 gives A, although the table
  // has Q at 20. Any other label goes by usage among the entries without a label, so a non-letter
  // at usage 20 gives nullptr. Labels must be lower case to count as letters.
  const bool labelled = (label >= 'a' && label <= 'z') || (label >= '0' && label <= '9');
  for (const KeyboardKey& key : kKeyboardKeys)
    if (labelled ? key.label == label : key.label == 0 && key.usage == usage) return &key;
  return nullptr;
}

const char* PadButtonName(PadButton button) { return kPadButtonNames[static_cast<int>(button)]; }

std::optional<PadButton> FindPadButton(std::string_view name) {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (SameName(kPadButtonNames[b], name)) return static_cast<PadButton>(b);
  return std::nullopt;
}

KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  // Enter, either of them, pauses and confirms as Space does (and as a pad's
  // Start does): one more key for what a player expects it to do.
  b.keys = {{{"Left"}, {"Right"}, {"Up"}, {"Down"}, {"Z"}, {"X"}, {"Space", "Return", "KeypadEnter"}}};
  b.pad[static_cast<int>(PadRole::kSword)] = {PadButton::kEast, PadButton::kWest};
  // The confirm role is left empty: in this layout south confirms through the jump role.
  b.pad[static_cast<int>(PadRole::kJump)] = {PadButton::kSouth};
  b.pad[static_cast<int>(PadRole::kBack)] = {PadButton::kNorth};
  b.pad[static_cast<int>(PadRole::kPause)] = {PadButton::kStart};
  return b;
}

bool ReadKeyNames(std::string_view text, std::vector<std::string>* names, std::string* why) {
  std::vector<std::string> found;
  for (const std::string& word : Words(text)) {
    const KeyboardKey* key = FindKeyboardKey(word);
    if (key == nullptr) {
      *why = "\"" + Excerpt(word) + "\" is not a key one can set (letters, digits, Left, Space, LShift... as doc/PLAYING.md says)";
      return false;
    }
    // The table's spelling is stored, not the player's: "left z" becomes "Left" and "Z". The
    // caller's list is replaced only once every word is known, so a failed read leaves it as it
    // was.
    found.push_back(key->name);
  }
  if (found.empty()) {
    *why = "names no key";
    return false;
  }
  *names = found;
  return true;
}

bool ReadPadButtons(std::string_view text, std::vector<PadButton>* buttons, std::string* why) {
  // Unlike ReadKeyNames, an empty text succeeds here and leaves the role with no button.
  std::vector<PadButton> found;
  for (const std::string& word : Words(text)) {
    std::optional<PadButton> button = FindPadButton(word);
    if (!button) {
      *why = "\"" + Excerpt(word) + "\" is not a pad button (south east west north back start leftshoulder rightshoulder "
             "leftstick rightstick)";
      return false;
    }
    found.push_back(*button);
  }
  *buttons = found;
  return true;
}

std::string KeyNamesText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

std::string PadButtonsText(const std::vector<PadButton>& buttons) {
  std::string text;
  // The std::string is needed because both operands would otherwise be plain character pointers,
  // which cannot be added.
  for (PadButton b : buttons) text += (text.empty() ? "" : " ") + std::string(PadButtonName(b));
  return text;
}

}  // namespace miltea
