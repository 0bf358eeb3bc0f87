/*
 * Reduces each room to the classes of its cells, read row by row, and uses that list as a map key,
 * so rooms drawn with different tile codes still match when their classes agree.
 */
#include "worldcheck/own_layouts.h"

#include <map>

#include "world/tile_codes.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckOwnLayouts(const WorldLayer& tiles) {
  std::vector<Finding> found;
  std::map<std::vector<TileClass>, std::pair<int, int>> first_with;
  for (int y = 0; y < WorldLayer::kRoomsY; ++y)
    for (int x = 0; x < WorldLayer::kRoomsX; ++x) {
      std::vector<TileClass> layout;
      bool rock = true;
      for (int row = 0; row < WorldLayer::kRows; ++row)
        for (int col = 0; col < WorldLayer::kCols; ++col) {
          layout.push_back(ClassOfTileCode(tiles.At(x, y, col, row)));
          rock = rock && layout.back() == TileClass::Solid;
        }
      // Rooms of nothing but solid cells would all match one another, so they are not compared.
      if (rock) continue;
      // The first room with a layout stays in the map: if three rooms agree, the second and third
      // each name the first.
      const auto [it, added] = first_with.emplace(layout, std::pair{x, y});
      if (added) continue;
      const auto [fx, fy] = it->second;
      found.push_back({"own-layouts", std::nullopt, std::pair{x, y}, std::nullopt,
                       "the same layout as room (" + std::to_string(fx) + ", " + std::to_string(fy) +
                           "): every cell passes as there; give this place a shape of its own"});
    }
  return found;
}

}  // namespace miltea::worldcheck
