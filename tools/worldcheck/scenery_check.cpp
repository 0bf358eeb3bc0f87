/*
 * Gathers the cells whose tile changes in play, then compares each new tile with the four cells
 * around it. The changes come from two sources: locked doors, whose opened tile is computed, and
 * story paint, found by entering each room at each stage and comparing the layer with the fresh
 * world. Both go into one map keyed by cell, where the first entry stays, so a cell gives at most
 * one finding.
 */
#include "worldcheck/scenery_check.h"

#include <map>
#include <string>
#include <tuple>

#include "world/tile_codes.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

std::vector<Finding> CheckScenery(Game& g, const FreshWorld& world) {
  std::vector<Finding> found;
  // (room, col, row) -> (the tile shown, what shows it)
  std::map<std::tuple<int, int, int, int>, std::pair<int, std::string>> changed;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      for (int r = 0; r < WorldLayer::kRows; ++r)
        for (int c = 0; c < WorldLayer::kCols; ++c) {
          const int t = world.tiles.At(x, y, c, r);
          if (IsDoorCode(t))
            changed.try_emplace({x, y, c, r}, OpenedDoorCode(t), "the locked door (tile " + std::to_string(t) + ") opens to");
        }
      for (std::int32_t stage = 0; stage <= kLastStage; ++stage) {
        EnterAt(g, world, {x, y}, stage);
        for (int r = 0; r < WorldLayer::kRows; ++r)
          for (int c = 0; c < WorldLayer::kCols; ++c) {
            const int t = g.TileLayer.At(x, y, c, r);
            // Doors are skipped because the loop above has entered them already.
            if (t != world.tiles.At(x, y, c, r) && t != kDoorway && !IsDoorCode(world.tiles.At(x, y, c, r)))
              changed.try_emplace({x, y, c, r}, t, "at stage " + std::to_string(stage) + " the story paints this cell with");
          }
      }
    }
  for (const auto& [where, what] : changed) {
    const auto& [x, y, c, r] = where;
    bool fits = false;
    for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const int cc = c + dc, rr = r + dr;
      // Neighbours come from the fresh world, so two cells painted alike do not vouch for each
      // other; cells across the room's edge are not asked.
      if (cc >= 0 && cc < WorldLayer::kCols && rr >= 0 && rr < WorldLayer::kRows)
        fits = fits || world.tiles.At(x, y, cc, rr) == what.first;
    }
    if (!fits)
      found.push_back({"scenery", std::nullopt, std::pair{x, y}, std::pair{c, r},
                       what.second + " tile " + std::to_string(what.first) + ", and no cell beside it shows that tile"});
  }
  return found;
}

}  // namespace miltea::worldcheck
