// The world map "map.mpr": a 6-byte header the game ignores, then the tile
// layer and the spawn layer, each one picture of the whole world 112 cells
// wide (7 rooms of 16 columns) and 130 high (13 rooms of 10 rows), stored row
// by row from the top left. Anything after the two layers is ignored.
#pragma once

namespace miltea {

inline constexpr const char* kMapFileName = "map.mpr";
inline constexpr int kMapHeaderBytes = 6;
inline constexpr int kMapLayerBytes = 7 * 16 * 13 * 10;                         // 14560
inline constexpr int kMapFileBytes = kMapHeaderBytes + 2 * kMapLayerBytes;      // 29126

}  // namespace miltea
