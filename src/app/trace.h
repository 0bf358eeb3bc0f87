// One line of the simulator's trace: the game state after a tick, as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"

namespace miltea {

class Game;

// 64-bit FNV-1a over the pixels, each as four little-endian bytes, row by row.
std::uint64_t FrameHash(const Picture& picture);

std::string TraceLine(const Game& game, std::int64_t tick, const std::vector<std::string>& sound);

}  // namespace miltea
