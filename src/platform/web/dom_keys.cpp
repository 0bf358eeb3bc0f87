#include "platform/web/dom_keys.h"

#include <cctype>

namespace miltea {

namespace {

struct DomPlace {
  std::string_view code;
  int usage;
};

// The places of platform/shared/key_bindings.h's keys that are not letters or digits.
constexpr DomPlace kPlaces[] = {
    {"ArrowLeft", 80},    {"ArrowRight", 79},   {"ArrowUp", 82},       {"ArrowDown", 81},
    {"Space", 44},        {"Enter", 40},        {"Backspace", 42},     {"ShiftLeft", 225},
    {"ShiftRight", 229},  {"ControlLeft", 224}, {"ControlRight", 228}, {"AltLeft", 226},
    {"AltRight", 230},    {"Insert", 73},       {"Delete", 76},        {"Home", 74},
    {"End", 77},          {"PageUp", 75},       {"PageDown", 78},      {"Minus", 45},
    {"Equal", 46},        {"BracketLeft", 47},  {"BracketRight", 48},  {"Backslash", 49},
    {"Semicolon", 51},    {"Quote", 52},        {"Backquote", 53},     {"Comma", 54},
    {"Period", 55},       {"Slash", 56},        {"NumpadEnter", 88},   {"F1", 58},
    {"F2", 59},           {"F3", 60},           {"F4", 61},            {"F5", 62},
    {"F6", 63},           {"F7", 64},           {"F8", 65},            {"Numpad0", 98},
};

// The label a key types when it is a single letter or digit ('a'..'z',
// '0'..'9'), else 0.
char LabelOf(std::string_view key) {
  if (key.size() != 1) return 0;
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (std::isdigit(c)) return static_cast<char>(c);
  if (std::isalpha(c)) return static_cast<char>(std::tolower(c));
  return 0;
}

}  // namespace

int UsageOfDomCode(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') return 4 + (code[3] - 'A');
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return code[5] == '0' ? 39 : 30 + (code[5] - '1');
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '1' && code[6] <= '9') return 89 + (code[6] - '1');
  for (const DomPlace& place : kPlaces)
    if (place.code == code) return place.usage;
  return 0;
}

std::array<bool, kGameKeyCount> GameKeysOfDomKey(const KeyBindings& bindings, std::string_view code,
                                                 std::string_view key) {
  std::array<bool, kGameKeyCount> game_keys{};
  const int usage = UsageOfDomCode(code);
  const char label = LabelOf(key);
  for (int i = 0; i < kGameKeyCount; ++i) {
    for (const std::string& name : bindings.keys[i]) {
      const KeyboardKey* bound = FindKeyboardKey(name);
      if (bound == nullptr) continue;
      // A letter typed in a layout of other letters (Cyrillic, Greek) has no
      // label of ours: the key is taken by its place then.
      const bool match = bound->label != 0 && label != 0 ? bound->label == label : bound->usage == usage && usage != 0;
      if (match) game_keys[i] = true;
    }
  }
  return game_keys;
}

}  // namespace miltea
