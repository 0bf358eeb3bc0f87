// One line of the simulator's trace: the game state after a tick, as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"

namespace miltea {

class Game;

// XXH3-64 of the pixels as they lie in memory: row by row, each pixel four
// little-endian bytes (0x00RRGGBB as B, G, R, 0).
std::uint64_t FrameHash(const Picture& picture);

// The tick's number, every field of the game's state list, the sound commands
// of the tick and the hash of the screen, as 16 lowercase hex digits.
std::string TraceLine(const Game& game, std::int64_t tick, const std::vector<std::string>& sound);

}  // namespace miltea
