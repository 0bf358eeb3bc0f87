#include "worldcheck/ending_check.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "autoplay/pad.h"
#include "creatures/kinds.h"
#include "endings/ending.h"
#include "world/tile_codes.h"
#include "worldcheck/stage_search.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

namespace {

// Far more ticks than the ending's script and its six messages take.
constexpr int kMostEndingTicks = 20000;

std::string Place(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The outer columns are where the figures come into a scene and go out of it,
// through the room's frame: only a place within them is looked at.
bool InSight(std::int32_t x, std::int32_t y) {
  return x >= 32 && x <= (WorldLayer::kCols - 2) * 32 && y >= 0 && y <= (WorldLayer::kRows - 1) * 32;
}

// The first cell of the place at (x, y) where it does not stand on a floor;
// none when it does.
std::optional<std::pair<int, int>> OffTheFloor(const WorldLayer& tiles, int room_x, int room_y, std::int32_t x,
                                               std::int32_t y) {
  const int row = y / 32, first = x / 32, last = (x + 31) / 32;
  for (int c = first; c <= last && c < WorldLayer::kCols; ++c) {
    if (y % 32 != 0 || row + 1 >= WorldLayer::kRows) return std::pair{c, row};
    if (IsSolidCode(tiles.At(room_x, room_y, c, row)) || !IsSolidCode(tiles.At(room_x, room_y, c, row + 1)))
      return std::pair{c, row};
  }
  return std::nullopt;
}

}  // namespace

std::vector<Finding> CheckEnding(Game& g, HeadlessPlatform& platform, const FreshWorld& world) {
  std::vector<Finding> found;
  EnterAt(g, world, {kStorySteps[kLastStage].room_x, kStorySteps[kLastStage].room_y}, kLastStage);
  if (!BeatBosses(g) || g.GameMode != gmEnding) return found;  // the route check names a last fight that never ends

  // Who was where a tick before: (room, slot or -1 for the hero) -> y.
  std::map<std::pair<std::pair<int, int>, int>, std::int32_t> was;
  std::set<std::tuple<int, int, int>> told;  // room, slot
  bool held = false;
  for (int t = 0; t < kMostEndingTicks && !EndingIsOver(g); ++t) {
    if (g.GameMode == gmDialogue) held = !held;  // each page turned with a fresh press
    else held = false;
    platform.BetweenTicks(100);
    platform.BeginTick(autoplay::Pad{.z = held}.Held());
    g.Timer1Timer();
    if (g.GameMode != gmEnding) continue;
    const std::pair<int, int> room{g.RoomX, g.RoomY};
    auto look = [&](int slot, std::int32_t kind, std::int32_t x, std::int32_t y) {
      const std::string who = slot < 0 ? "the hero" : "slot " + std::to_string(slot) + " (kind " + std::to_string(kind) + ")";
      const auto before = was.find({room, slot});
      const bool rising = before != was.end() && before->second != y;
      was[{room, slot}] = y;
      if (slot >= 0 && !kinds::IsCharacter(kind)) {
        if (told.insert({room.first, room.second, slot}).second)
          found.push_back({"ending", std::nullopt, room, std::pair{x / 32, y / 32},
                           "the ending's scene here shows " + who + " at " + Place(x, y) +
                               ", which is no figure: the scene fills only some slots, and the room must leave "
                               "the others empty"});
        return;
      }
      if (rising || !InSight(x, y)) return;
      const auto off = OffTheFloor(g.TileLayer, room.first, room.second, x, y);
      if (off && told.insert({room.first, room.second, slot}).second)
        found.push_back({"ending", std::nullopt, room, *off,
                         "the ending shows " + who + " standing at " + Place(x, y) +
                             ", which is not on a floor: it must stand on free cells with walls under them"});
    };
    for (int i = 0; i < kCreatureSlots; ++i)
      if (g.Creatures[i].Kind > 0) look(i, g.Creatures[i].Kind, g.Creatures[i].X, g.Creatures[i].Y);
    look(-1, 0, g.HeroX, g.HeroY);
  }
  if (!EndingIsOver(g))
    found.push_back({"ending", std::nullopt, std::nullopt, std::nullopt, "the ending's script never reaches its last walk"});
  return found;
}

}  // namespace miltea::worldcheck
