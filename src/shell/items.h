// What the Items entries of the state hold: entries 0..4 are the key slots,
// each holding a key or none, and entry 5 is what the hero carries for the
// story, the bell or later the herb.
#pragma once

#include <cstdint>

namespace miltea::items {

inline constexpr int kKeySlots = 5;           // entries 0..4
inline constexpr std::uint8_t kNoKey = 0, kKey = 1;

inline constexpr int kCarried = 5;            // the entry of the bell or the herb
inline constexpr std::uint8_t kNothingCarried = 0, kBell = 1, kHerb = 2;

}  // namespace miltea::items
