// The five boss fights fought by the handicapped player, each from the same
// point of a playthrough and with chance seeded anew, to measure how often a
// person-like player wins them, how long they take and what they cost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace miltea::autoplay {

struct BossFight {
  std::string_view name;
  int room_x, room_y;
};

inline constexpr BossFight kBossFights[] = {
    {"wizard", 4, 2}, {"cat", 6, 0}, {"fish", 2, 10}, {"witches", 0, 2}, {"girl", 3, 8},
};

struct FightResult {
  bool won = false;
  std::int64_t ticks = 0;     // from the fight's first tick to its last
  int hit_points_lost = 0;
  std::string how;            // how it ended, in words
};

// Plays `key_file` (a playthrough's keys) from a new game up to the tick in
// which the fight's boss appears, then hands the keys to the handicapped
// player with the game's random generator seeded from `seed` and the hero's
// hit points full. The player chooses each tick's keys on the game as it
// stood `reaction_ticks` ticks before (1: the tick before the last one).
// Run in a folder holding the game's data.
FightResult FightOnce(const std::string& key_file, const BossFight& fight, std::uint64_t seed,
                      int reaction_ticks = 1);

}  // namespace miltea::autoplay
