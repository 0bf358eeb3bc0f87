/*
 * Enters each room at stage 0 and tests the enemies found there against the untouched map:
 * swimmers by scanning their row, ground kinds by their own cell and the one below. The kinds met
 * are gathered along the way, and those met in no room are reported together at the end.
 */
#include "worldcheck/creatures_check.h"

#include <set>
#include <string>

#include "creatures/kinds.h"
#include "world/tile_codes.h"

namespace miltea::worldcheck {

namespace {

using kinds::Behaviour;

// Turrets count too: they need a floor as much as those that move along it.
bool OnTheGround(Behaviour b) {
  return b == Behaviour::Walker || b == Behaviour::Crawler || b == Behaviour::Wanderer || b == Behaviour::Hopper ||
         b == Behaviour::Charger || b == Behaviour::Turret;
}

}  // namespace

std::vector<Finding> CheckCreatures(Game& g, const FreshWorld& world) {
  std::vector<Finding> found;
  std::set<std::int32_t> placed;
  for (int y = 0; y < WorldLayer::kRoomsY; ++y)
    for (int x = 0; x < WorldLayer::kRoomsX; ++x) {
      EnterAt(g, world, {x, y}, 0);
      const auto creatures = g.Creatures;
      auto tile = [&](int c, int r) { return world.tiles.At(x, y, c, r); };
      for (const CreatureSlot& k : creatures) {
        if (k.Kind < kinds::kFirstEnemy || k.Kind > kinds::kLastEnemy) continue;
        // Noted before the placement tests, so a badly placed enemy still counts as present in the
        // world.
        placed.insert(k.Kind);
        // Positions are in pixels and cells are 32 wide: X 100, Y 64 is column 3, row 2.
        const int c = k.X / 32, r = k.Y / 32;
        auto fault = [&](std::string text) {
          found.push_back({"creatures", std::nullopt, std::pair{x, y}, std::pair{c, r}, std::move(text)});
        };
        const Behaviour b = kinds::Of(k.Kind).behaviour;
        const std::string kind = "kind " + std::to_string(k.Kind);
        if (b == Behaviour::Swimmer) {
          bool closed = true, water = true;
          // Each scan starts at the fish's own cell and stops at the first wall. From column 5
          // with walls at 2 and 9 it reads 5 to 3, then 5 to 8; running past column 0 or the last
          // one means the row is open.
          for (const int step : {-1, 1}) {
            int i = c;
            while (i >= 0 && i < WorldLayer::kCols && !IsSolidCode(tile(i, r))) water = water && IsWaterCode(tile(i, r)), i += step;
            closed = closed && i >= 0 && i < WorldLayer::kCols;
          }
          if (!closed)
            fault("the fish (" + kind + ") would swim out of the room: walls must close its row on both sides");
          else if (!water)
            fault("the fish (" + kind + ") swims out of the water: its row must be water from wall to wall");
        } else if (OnTheGround(b)) {
          // The bottom row has no cell beneath it to read, so code 0 stands in for one.
          const int below = r + 1 < WorldLayer::kRows ? tile(c, r + 1) : 0;
          if (IsSolidCode(tile(c, r)) || !(IsSolidCode(below) || IsLadderCode(below)))
            fault(kind + " walks (or stands) on the ground: its cell must be free, with a floor under it");
        }
      }
    }
  std::string missing;
  for (std::int32_t k = kinds::kFirstEnemy; k <= kinds::kLastEnemy; ++k)
    if (!placed.contains(k)) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
  if (!missing.empty())
    found.push_back({"creatures", std::nullopt, std::nullopt, std::nullopt,
                     "no room holds the enemy kind(s) " + missing + "; every ordinary enemy has a place in the world"});
  return found;
}

}  // namespace miltea::worldcheck
