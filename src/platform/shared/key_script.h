// The simulator's input: which keys are held from which tick on.
//
//   # a comment
//   seed 42          (only before the first tick line)
//   assist pickup_notices   (an assist in force; before the first tick line)
//   1 -              (from tick 1 on, nothing held)
//   40 Z+RIGHT       (from tick 40 on, Z and Right held)
//   52 J5            (joystick input 5 on)
//
// Key names: LEFT RIGHT UP DOWN Z X SPACE and J0..J9 for the joystick inputs.
#pragma once

#include <bitset>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace miltea {

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HeldKeys {
  std::vector<int> virtual_keys;
  std::bitset<kJoyInputs> joystick;
  bool Holds(int virtual_key) const;
};

class KeyScript {
 public:
  // Throws KeyScriptError naming the line and the problem.
  static KeyScript Parse(const std::string& text);
  // Reads and parses a key file (a regular file of at most kMaxKeyFileBytes);
  // throws KeyScriptError with the file's name and the problem.
  static KeyScript Load(const std::string& path);
  static constexpr std::size_t kMaxKeyFileBytes = std::size_t{64} << 20;
  // The last tick a key file can name. The window counts its ticks in 64
  // bits, but the browser page hands a replay's count of ticks on as a 32-bit
  // int, and no session comes near it: at the fastest the game ticks (25 ms,
  // Tab held throughout) it is 621 days of play. A tick past it is no tick a
  // game reached, and a replay waiting for it would never give the keyboard back.
  static constexpr std::int64_t kLastTick = std::numeric_limits<std::int32_t>::max();

  // The assists a key file may name, in the order a recording writes them;
  // the programs set the game's switches of these names (app/assist_names.h).
  static constexpr std::array<std::string_view, 3> kAssistNames = {"forgiving_doorways", "pickup_notices",
                                                                   "boss_health"};

  std::optional<std::uint64_t> seed;
  // The assists named, each once, in the file's order: a replay plays with
  // the switches it was recorded with.
  std::vector<std::string> assists;
  // Keys held on this tick (nothing before the first line).
  const HeldKeys& At(std::int64_t tick) const;
  // The tick of the last line (0 for none): the keys change no more after it.
  std::int64_t LastTick() const { return changes_.empty() ? 0 : changes_.back().tick; }

 private:
  struct Change {
    std::int64_t tick;
    HeldKeys keys;
  };
  std::vector<Change> changes_;
  HeldKeys none_;
};

}  // namespace miltea
