#include "worldcheck/exits_check.h"

#include <map>
#include <set>
#include <string>

#include "shell/items.h"
#include "story/stages.h"
#include "world/room_exits.h"
#include "world/tile_codes.h"
#include "worldcheck/story_probes.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

namespace {

using Cell = std::pair<int, int>;

std::string Place(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

constexpr std::uint8_t kCarriedItems[] = {items::kNothingCarried, items::kBell, items::kHerb};

// The exit the game takes for Up with the hero at (x, y), by every stage and
// carried item; the callback sees each row found.
template <typename Seen>
void AskExits(Game& g, Room room, int x, int y, Seen seen) {
  g.RoomX = room.first;
  g.RoomY = room.second;
  g.HeroX = x;
  g.HeroY = y;
  for (std::int32_t stage = 0; stage <= kLastStage; ++stage)
    for (const std::uint8_t item : kCarriedItems) {
      g.StoryStage = stage;
      g.Items[items::kCarried] = item;
      if (const RoomExit* e = FindRoomExit(g)) seen(*e);
    }
}

}  // namespace

std::vector<Finding> CheckExits(Game& g) {
  std::vector<Finding> found;
  auto fault = [&](std::string rule, Room room, std::optional<Cell> cell, std::string text) {
    found.push_back({std::move(rule), std::nullopt, room, cell, std::move(text)});
  };
  const FreshWorld world = FreshWorld::Of(g);

  // The doorway cells of each room: the map's, those the story writes on
  // entry at some stage, and those a beaten boss opens.
  std::map<Room, std::set<Cell>> doorways;
  std::map<Room, std::set<Cell>> boss_doorways;
  std::map<std::pair<Room, Cell>, std::int32_t> opened_at;  // boss doorway -> the stage after the fight
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      const Room room{x, y};
      for (std::int32_t stage = 0; stage <= kLastStage; ++stage) {
        EnterAt(g, world, room, stage);
        const WorldLayer entered = g.TileLayer;
        for (int r = 0; r < WorldLayer::kRows; ++r)
          for (int c = 0; c < WorldLayer::kCols; ++c)
            if (entered.At(x, y, c, r) == kDoorway) doorways[room].insert({c, r});
        if (!BeatBosses(g)) continue;
        for (int r = 0; r < WorldLayer::kRows; ++r)
          for (int c = 0; c < WorldLayer::kCols; ++c)
            if (g.TileLayer.At(x, y, c, r) == kDoorway && entered.At(x, y, c, r) != kDoorway) {
              doorways[room].insert({c, r});
              boss_doorways[room].insert({c, r});
              opened_at.try_emplace({room, {c, r}}, g.StoryStage);
            }
      }
    }

  // boss-doorways: the room entered again after the fight, as a loaded game
  // enters it, must still show the way out.
  for (const auto& [where, after] : opened_at) {
    const auto& [room, cell] = where;
    EnterAt(g, world, room, after);
    if (g.TileLayer.At(room.first, room.second, cell.first, cell.second) != kDoorway)
      fault("boss-doorways", room, cell,
            "beating the boss here opens a doorway in this cell, but the map holds none: a game saved after "
            "the fight and loaded again finds no way out (the map must hold the doorway, 229)");
  }

  std::vector<std::pair<const RoomExit*, Room>> arrivals;
  for (int x = 0; x < WorldLayer::kRoomsX; ++x)
    for (int y = 0; y < WorldLayer::kRoomsY; ++y) {
      const Room room{x, y};
      g.TileLayer = world.tiles;
      // Every exit the room has, wherever the hero stands.
      std::set<const RoomExit*> exits;
      for (int hx = 0; hx <= 480; hx += 8)
        for (int hy = 0; hy <= 288; hy += 8) AskExits(g, room, hx, hy, [&](const RoomExit& e) { exits.insert(&e); });
      for (const RoomExit* e : exits) arrivals.push_back({e, room});
      const std::set<Cell>& cells = doorways[room];
      if (exits.empty()) {
        for (const Cell& c : cells)
          fault("doorways", room, c, "this doorway leads nowhere: no exit of the game leaves this room");
        continue;
      }
      // Up is taken in a doorway standing in its column, at any height of its row.
      std::set<const RoomExit*> taken;
      for (const Cell& c : cells) {
        std::set<const RoomExit*> here;
        for (int hy = 32 * c.second; hy < 32 * c.second + 32; ++hy)
          AskExits(g, room, 32 * c.first, hy, [&](const RoomExit& e) { here.insert(&e); });
        if (here.empty())
          fault("doorways", room, c, "this doorway matches no exit: the game's exits from this room need the "
                                     "hero elsewhere");
        taken.insert(here.begin(), here.end());
      }
      std::string missing;
      for (const RoomExit* e : exits)
        if (!taken.contains(e)) missing += (missing.empty() ? "" : " and ") + Place(e->to_x, e->to_y);
      if (cells.empty())
        fault("doorways", room, std::nullopt, "no doorway, yet the game's exits to " + missing + " leave from here");
      else if (!missing.empty())
        fault("doorways", room, std::nullopt,
              "no doorway where the game takes its exit to " + missing + " from (each exit needs the hero in a "
              "doorway at the place its row asks for)");
    }

  // arrivals: the cells the hero covers where he comes in.
  auto covered = [&](Room room, int hx, int hy, const std::string& coming) {
    for (int r = hy / 32; r <= (hy + 31) / 32; ++r)
      for (int c = hx / 32; c <= (hx + 31) / 32; ++c)
        if (IsSolidCode(world.tiles.At(room.first, room.second, c, r))) {
          fault("arrivals", room, Cell{c, r},
                coming + " puts the hero at " + Place(hx, hy) + ", inside this wall");
          return;
        }
  };
  for (const auto& [e, from] : arrivals)
    covered({e->to_x, e->to_y}, e->hero_x, e->hero_y, "an exit from room " + Place(from.first, from.second));
  g.TileLayer = world.tiles;
  g.SpecialState = world.special;
  g.NewGame();
  covered({g.RoomX, g.RoomY}, g.HeroX, g.HeroY, "a new game");
  g.TileLayer = world.tiles;
  g.SpecialState = world.special;
  return found;
}

}  // namespace miltea::worldcheck
