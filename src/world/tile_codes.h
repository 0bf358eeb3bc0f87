// What a tile code means to the game. A code names a 32x32 cell of the tile
// sheet (bits 0..4 the column, bits 5..7 the row); the code also says whether
// the hero can pass.
#pragma once

#include <cstdint>

namespace miltea {

// How the hero may pass a tile, by its code.
enum class TileClass { Free, Solid, Ladder, Water, Door, Doorway };

struct TileCodeRange {
  int first, last;
  TileClass tile_class;
};

// The one table of the tile classes: the game reads it, and so do the world
// and picture tools (tools/world/mapfile.py reads this header), so keep one
// range a line as written. Sheet columns from kFirstWallColumn on are walls
// in every row; the ranges below lie in lower columns and are checked first.
inline constexpr int kFirstWallColumn = 8;
inline constexpr TileCodeRange kTileCodeRanges[] = {
    {192, 196, TileClass::Ladder},
    {197, 199, TileClass::Water},
    {224, 228, TileClass::Door},  // locked doors: blue, orange, magenta, green, cyan
    {229, 229, TileClass::Doorway},
};

inline constexpr TileClass ClassOfTileCode(int t) {
  for (const TileCodeRange& r : kTileCodeRanges)
    if (t >= r.first && t <= r.last) return r.tile_class;
  return t % 32 >= kFirstWallColumn ? TileClass::Solid : TileClass::Free;
}

inline constexpr std::uint8_t kDoorway = 229;
static_assert(ClassOfTileCode(kDoorway) == TileClass::Doorway);

inline constexpr bool IsLadderCode(int t) { return ClassOfTileCode(t) == TileClass::Ladder; }
inline constexpr bool IsWaterCode(int t) { return ClassOfTileCode(t) == TileClass::Water; }
inline constexpr bool IsDoorCode(int t) { return ClassOfTileCode(t) == TileClass::Door; }
// The walls by their column alone: the hero's and the creatures' every step
// asks, and no range reaches a wall column.
inline constexpr bool IsSolidCode(int t) { return t % 32 >= kFirstWallColumn; }
static_assert([] {
  for (const TileCodeRange& r : kTileCodeRanges)
    for (int t = r.first; t <= r.last; ++t)
      if (t % 32 >= kFirstWallColumn) return false;
  return true;
}());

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
