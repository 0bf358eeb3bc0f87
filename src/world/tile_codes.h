// What a tile code means to the game. A code names a 32x32 cell of the tile
// sheet (bits 0..4 the column, bits 5..7 the row); the sheet column also says
// whether the hero can pass.
#pragma once

#include <cstdint>

namespace miltea {

inline constexpr std::uint8_t kDoorway = 229;

inline constexpr bool IsLadderCode(int t) { return t >= 192 && t <= 196; }
inline constexpr bool IsWaterCode(int t) { return t >= 197 && t <= 199; }
// Locked doors: blue, orange, magenta, green, cyan.
inline constexpr bool IsDoorCode(int t) { return t >= 224 && t <= 228; }
// Sheet columns 8 and up are walls, except the ladders, water, doors and the
// doorway, whose columns lie below 8 anyway.
inline constexpr bool IsSolidCode(int t) { return t % 32 >= 8; }

// The tile an opened door leaves behind, by colour; any other code stays.
inline constexpr int OpenedDoorCode(int t) {
  switch (t) {
    case 224: return 1;
    case 225: return 2;
    case 226: return 65;
    case 227: return 71;
    case 228: return 0;
    default: return t;
  }
}

// Where code t is drawn from on the tile sheet.
inline constexpr int TileSheetX(int t) { return 32 * (t % 32); }
inline constexpr int TileSheetY(int t) { return 32 * (t / 32); }

}  // namespace miltea
