// The kinds of what lives in a room, as numbered in the creature table: which
// kind a spawn code of the map makes, and with how many hit points.
#pragma once

#include <cstdint>

namespace miltea {

// Kind made by spawn code u (1..199) when a room is entered; 0 for codes
// between the kind ranges, which still use up a creature slot.
std::int32_t KindOfSpawnCode(int u);

// Hit points of a freshly spawned kind: the tougher skulls and snails get
// more, everything else 1. Bosses get theirs from the story's placements.
std::int32_t SpawnHP(std::int32_t kind);

// Spawn codes 78..80 are the key, the bell and the herb: collectable items
// that the map's registry of special tiles remembers once taken.
inline constexpr bool IsItemSpawnCode(int u) { return u >= 78 && u <= 80; }

}  // namespace miltea
