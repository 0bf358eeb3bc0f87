#include "autoplay/planner.h"

#include "autoplay/room_map.h"

#include <deque>
#include <iterator>
#include <unordered_map>

#include "creatures/kinds.h"
#include "hero/play_steps.h"

namespace miltea::autoplay {

namespace {

// Every combination of keys that moves the hero differently: one direction
// at most (the game acts on the first anyway), with or without the jump.
const Pad kMoves[] = {
    {},
    {.left = true},
    {.right = true},
    {.up = true},
    {.down = true},
    {.z = true},
    {.left = true, .z = true},
    {.right = true, .z = true},
};

static_assert(std::size(kMoves) == RoomMap::kMoves, "a room map keeps where each move leads");

std::uint64_t Key(const HeroPlace& p) { return p.Key(); }

}  // namespace

Planner::Planner(std::uint64_t seed) : platform_(KeyScript{}, seed), scratch_(platform_) { scratch_.Start(); }

void Planner::TakeContext(const Game& real) {
  layer_ = real.TileLayer;
  special_state_ = real.SpecialState;
  items_ = real.Items;
  stage_ = real.StoryStage;
  sword_ = real.SwordNo;
  room_x_ = real.RoomX;
  room_y_ = real.RoomY;
  // The characters of the room he is in: Up beside one of them starts a
  // talk, which a plan must not do by the way.
  for (int i = 0; i < kCreatureSlots; ++i) {
    characters_[i] = {};
    if (kinds::IsCharacter(real.Creatures[i].Kind)) characters_[i] = real.Creatures[i];
  }
  scratch_.TileLayer = layer_;
  scratch_.SpawnLayer = real.SpawnLayer;
}

Planner::Outcome Planner::Move(const HeroPlace& from, const Pad& pad, HeroPlace* to) {
  Game& g = scratch_;
  g.GameMode = gmPlay;
  g.RoomX = from.room_x;
  g.RoomY = from.room_y;
  g.HeroX = from.x;
  g.HeroY = from.y;
  g.JumpState = from.jump;
  g.Facing = 0;
  g.HeroHP = 16;
  g.StoryStage = stage_;
  g.SwordNo = sword_;
  g.Items = items_;
  if (from.room_x == room_x_ && from.room_y == room_y_) g.Creatures = characters_;
  else g.Creatures = {};
  const int keys_before = g.Items[0] + g.Items[1] + g.Items[2] + g.Items[3] + g.Items[4];

  platform_.BeginTick(pad.Held());
  const bool ended = hero::MoveHero(g);
  platform_.BetweenTicks(0);

  *to = HeroPlace::Of(g);
  const int keys_after = g.Items[0] + g.Items[1] + g.Items[2] + g.Items[3] + g.Items[4];
  if (keys_after != keys_before) {
    // A key went into a door: the search's copy of the world must not keep it open.
    g.TileLayer = layer_;
    g.SpecialState = special_state_;
    return Outcome::DoorOpened;
  }
  const bool left_room = to->room_x != from.room_x || to->room_y != from.room_y;
  // A talk or a doorway that leads nowhere ends the tick in the same room.
  if ((ended && !left_room) || g.GameMode != gmPlay) return Outcome::Blocked;
  return Outcome::Moved;
}

std::optional<std::vector<PlanStep>> Planner::Plan(const Game& real,
                                                   const std::function<bool(const HeroPlace&)>& goal,
                                                   bool through_doors, bool stay_in_room,
                                                   const Avoid& avoid) {
  TakeContext(real);
  reached_rooms_.clear();
  const HeroPlace start = HeroPlace::Of(real);
  if (goal(start)) return std::vector<PlanStep>{};

  struct Visit {
    std::uint64_t parent;
    PlanStep step;
    int ticks;  // from the start
  };
  std::unordered_map<std::uint64_t, Visit> seen;
  seen.reserve(1 << 16);
  std::deque<HeroPlace> queue{start};
  seen[Key(start)] = {Key(start), {}, 0};
  constexpr std::size_t kMostPlaces = 2'000'000;

  auto path_to = [&](std::uint64_t key) {
    std::vector<PlanStep> steps;
    for (std::uint64_t k = key; k != Key(start); k = seen[k].parent) steps.push_back(seen[k].step);
    return std::vector<PlanStep>(steps.rbegin(), steps.rend());
  };

  while (!queue.empty() && seen.size() < kMostPlaces) {
    const HeroPlace here = queue.front();
    queue.pop_front();
    const int ticks = seen[Key(here)].ticks + 1;
    for (const Pad& pad : kMoves) {
      if (pad.z && here.jump != 0) continue;  // a jump starts only from the ground
      HeroPlace next;
      const Outcome outcome = Move(here, pad, &next);
      if (outcome == Outcome::Blocked) continue;
      if (outcome == Outcome::DoorOpened && !through_doors) continue;
      if (stay_in_room && (next.room_x != start.room_x || next.room_y != start.room_y)) continue;
      if (avoid && avoid(next, ticks)) continue;
      const std::uint64_t key = Key(next);
      if (outcome == Outcome::Moved && seen.contains(key)) continue;
      const std::uint64_t parent = Key(here);
      if (outcome == Outcome::DoorOpened) {
        // The door opens in this tick: the plan ends here and the next one
        // starts from a world with the door open.
        std::vector<PlanStep> steps = path_to(parent);
        steps.push_back({pad, next});
        return steps;
      }
      seen[key] = {parent, {pad, next}, ticks};
      reached_rooms_.insert({next.room_x, next.room_y});
      if (goal(next)) return path_to(key);
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

RoomMap Planner::MapRoom(const Game& real) {
  TakeContext(real);
  RoomMap map;
  const HeroPlace start = HeroPlace::Of(real);
  std::deque<int> queue{map.Add(start)};
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop_front();
    const HeroPlace from = map.places()[here];
    for (int move = 0; move < RoomMap::kMoves; ++move) {
      HeroPlace next;
      if (Move(from, kMoves[move], &next) != Outcome::Moved) continue;
      if (next.room_x != start.room_x || next.room_y != start.room_y) continue;
      const std::size_t known = map.places().size();
      const int there = map.Add(next);
      map.Link(here, move, there);
      if (map.places().size() > known) queue.push_back(there);
    }
  }
  return map;
}

std::string Planner::ReachedRooms() const {
  std::string rooms;
  for (const auto& [x, y] : reached_rooms_) rooms += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
  return rooms;
}

}  // namespace miltea::autoplay
