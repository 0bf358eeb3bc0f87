// The game asked what its story does, by running its own procedures on a
// room at a stage rather than reading a copy of its tables: what entering the
// room makes of it, and what beating its bosses leaves behind.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "shell/game.h"

namespace miltea::worldcheck {

using Room = std::pair<int, int>;

// The world as the checker found it: the map's tiles and the registry as a
// game that has touched nothing holds it. Every probe starts from it.
struct FreshWorld {
  WorldLayer tiles;
  std::array<std::uint8_t, kSpecialTiles> special{};
  static FreshWorld Of(const Game& g) { return {g.TileLayer, g.SpecialState}; }
};

// The hero walks into `room` at `stage` carrying nothing: the game's room entry
// writes the story's tiles and fills the creature table.
void EnterAt(Game& g, const FreshWorld& world, Room room, std::int32_t stage);

// Strikes down, with the game's own blow, every boss in the creature table of
// the room just entered; false when there is none. The game is left as the
// last blow leaves it: the story moved on, a doorway opened, or the ending.
bool BeatBosses(Game& g);

}  // namespace miltea::worldcheck
