/*
 * Reads a key file into a list of changes, each a tick and the full set of keys held from then on,
 * and answers which keys are held on a given tick. Load fetches the text and hands it to Parse,
 * which goes line by line and throws at the first problem. Parse keeps the ticks strictly rising,
 * and At relies on that for its binary search.
 */
#include "platform/shared/key_script.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "platform/shared/excerpt.h"
#include "platform/files.h"

namespace miltea {

namespace {

// The whole word must be the number: "12x" stops early and "" or an overflowing value reports an
// error, so all three are refused. The output may have been changed even when this returns false.
template <typename Int>
bool ParseNumber(const std::string& word, Int& out) {
  auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), out);
  return err == std::errc() && end == word.data() + word.size();
}

// Names match in upper case only, and 0 means the name is unknown.
int VirtualKeyNamed(std::string_view name) {
  static const std::pair<const char*, int> names[] = {
      {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP},   {"DOWN", VK_DOWN},
      {"Z", VK_Z},       {"X", VK_X},         {"SPACE", VK_SPACE},
  };
  for (auto [n, vk] : names)
    if (name == n) return vk;
  return 0;
}

}  // namespace

bool HeldKeys::Holds(int virtual_key) const {
  return std::find(virtual_keys.begin(), virtual_keys.end(), virtual_key) != virtual_keys.end();
}

KeyScript KeyScript::Parse(const std::string& text) {
  KeyScript script;
  // A line ends at LF, CR LF or a lone CR (a file from an old Mac editor).
  std::string lines = text;
  // Only a lone CR is rewritten. The CR of a CR LF pair stays on the line's end, where reading
  // words skips it as white space, so such a pair still counts as one line.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == '\r' && (i + 1 == lines.size() || lines[i + 1] != '\n')) lines[i] = '\n';
  std::istringstream in(lines);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // This always throws, so the code after a call to it can take the checked condition as met.
    auto fail = [&](const std::string& why) {
      throw KeyScriptError("line " + std::to_string(number) + ": " + why);
    };
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string first, second, extra;
    // Blank lines and lines with only a comment are skipped, but still counted, so the number in
    // an error matches the file.
    if (!(words >> first)) continue;
    words >> second;
    // The keys must be one word: "40 Z + RIGHT" is refused here, "40 Z+RIGHT" is not.
    if (words >> extra)
      fail("unexpected \"" + Excerpt(extra) + "\" after the keys (a line holds one tick and its keys joined by +)");

    if (first == "seed") {
      std::uint64_t seed = 0;
      if (!script.changes_.empty()) fail("a seed line must come before the first tick line");
      if (script.seed) fail("a second seed line");
      if (second.empty() || !ParseNumber(second, seed))
        fail("seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not \"" + Excerpt(second) +
             "\"");
      script.seed = seed;
      continue;
    }

    if (first == "assist") {
      if (!script.changes_.empty()) fail("an assist line must come before the first tick line");
      if (std::find(kAssistNames.begin(), kAssistNames.end(), second) == kAssistNames.end()) {
        std::string names;
        for (std::string_view name : kAssistNames) names += (names.empty() ? "" : " ") + std::string(name);
        fail("unknown assist \"" + Excerpt(second) + "\" (assists: " + names + ")");
      }
      // Naming an assist again is accepted and changes nothing, whereas a second seed line is an
      // error.
      if (std::find(script.assists.begin(), script.assists.end(), second) == script.assists.end())
        script.assists.push_back(second);
      continue;
    }

    Change change;
    if (!ParseNumber(first, change.tick) || change.tick < 1 || change.tick > kLastTick)
      fail("\"" + Excerpt(first) + "\" is not a tick number from 1 to " + std::to_string(kLastTick));
    // An equal tick is refused too, so each tick has at most one set of keys.
    if (!script.changes_.empty() && change.tick <= script.changes_.back().tick)
      fail("tick " + Excerpt(first) + " does not come after tick " + std::to_string(script.changes_.back().tick));
    if (second.empty()) fail("tick " + Excerpt(first) + " has no keys (write - for none)");
    if (second != "-") {
      const std::string_view names = second;
      // Each pass takes the name up to the next plus. "Z+RIGHT" gives Z and moves start to 2, then
      // RIGHT, with start at the end. An empty name, as in "Z++X", fails as an unknown key.
      for (std::size_t start = 0; start < names.size();) {
        const std::size_t plus = names.find('+', start);
        const std::string_view name = names.substr(start, plus == std::string_view::npos ? plus : plus - start);
        start = plus == std::string_view::npos ? names.size() : plus + 1;
        if (int vk = VirtualKeyNamed(name); vk != 0) {
          // A key named twice is held once: the list stays as short as the
          // keys there are, however long the line.
          if (!change.keys.Holds(vk)) change.keys.virtual_keys.push_back(vk);
        } else if (name.size() == 2 && name[0] == 'J' && name[1] >= '0' && name[1] <= '9') {
          change.keys.joystick.set(name[1] - '0');
        } else {
          fail("unknown key \"" + Excerpt(name) + "\" (keys: LEFT RIGHT UP DOWN Z X SPACE J0..J9, joined by +)");
        }
      }
    }
    script.changes_.push_back(std::move(change));
  }
  return script;
}

KeyScript KeyScript::Load(const std::string& path) {
  std::string why;
  auto text = ReadBoundedFile(path, kMaxKeyFileBytes, &why);
  if (!text) throw KeyScriptError("cannot read the key file " + Quoted(path) + ": " + why);
  try {
    return Parse(*text);
  } catch (const KeyScriptError& e) {
    throw KeyScriptError(path + ": " + e.what());
  }
}

const HeldKeys& KeyScript::At(std::int64_t tick) const {
  // This finds the first change after the tick, and the one before it is in force. With changes at
  // 1, 40 and 52, tick 45 finds 52 and returns the keys of 40; tick 0 finds the first and returns
  // none_. The reference points into this script, so the script must outlive its use.
  auto after = std::upper_bound(changes_.begin(), changes_.end(), tick,
                                [](std::int64_t t, const Change& c) { return t < c.tick; });
  return after == changes_.begin() ? none_ : std::prev(after)->keys;
}

}  // namespace miltea
