// The kinds of what lives in a room, as numbered in the creature table: which
// kind a spawn code of the map makes, and what the play tick does with a kind.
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
// Code 255 marks a story trigger cell; it spawns nothing.
inline constexpr int kStoryTriggerCode = 255;

// What the play tick hands a slot to, by kind.
enum class KindClass {
  Empty,      // 0: UpdateCreature, which does nothing with it
  Character,  // 1..24: drawn, talk with Up
  Item,       // 25..27 and 100 (bread): drawn, picked up by touch
  Enemy,      // 28..99: enemies, bosses and their minions
  Nothing,    // any other value: no operation at all
};
KindClass ClassOfKind(std::int32_t kind);

}  // namespace miltea
