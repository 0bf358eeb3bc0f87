// Everything of a game that one tick reads and writes, taken out of one game
// and put into another: how the automatic player tries moves on a second game
// without touching the real one.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game.h"

namespace miltea::autoplay {

struct GameSnapshot {
  std::vector<std::int32_t> values;  // the state list, in its order
  Pcg32 rng;
  WorldLayer tiles, spawns;
  std::array<SpecialTile, kSpecialTiles> special_tiles{};

  static GameSnapshot Of(const Game& g);
  // Into `g`, random generator included.
  void PutInto(Game& g) const;
};

}  // namespace miltea::autoplay
