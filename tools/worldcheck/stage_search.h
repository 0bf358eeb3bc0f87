// Everything the hero can do at one stage of the story, found by moving the
// game's own hero: each place he can stand or fly through is tried with every
// combination of keys, one real tick of his movement, his pick-ups and the
// story cell under him, and where the tick leads is kept. A tick that moves
// the story on (a talk read to its end, a story cell, a doorway taken with
// the bell or the herb) is kept as an outcome with the game as it left it.
// The creatures other than characters and items stay out: the hero's moves
// depend only on the keys, the tiles and who stands where to be talked to.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::worldcheck {

using Room = std::pair<int, int>;

// The hero between two ticks, and the item he carries (Items[5]).
struct Spot {
  std::int32_t room_x = 0, room_y = 0, x = 0, y = 0, jump = 0, item = 0;
  Room room() const { return {room_x, room_y}; }
  bool operator==(const Spot&) const = default;
  std::uint64_t Key() const {
    auto u = [](std::int32_t v, int bits) { return static_cast<std::uint64_t>(v) & ((1ull << bits) - 1); };
    return (u(room_x, 4) << 52) | (u(room_y, 4) << 48) | (u(x, 16) << 32) | (u(y, 16) << 16) |
           (u(jump, 8) << 8) | u(item, 8);
  }
};

// What the story has given by the start of a stage.
struct StoryState {
  std::int32_t stage = 0, sword = 0;
  std::array<std::uint8_t, 6> items{};
  std::array<std::uint8_t, kSpecialTiles> special{};
  WorldLayer tiles;
};

// A tick that moved the story on.
struct Outcome {
  Spot from;
  Spot after;
  StoryState story;  // the game after the tick (the talk, the event read to its end)
  std::string what;  // "talking in room (2, 1) (message 0)"
  bool fight = false;  // a boss stands in the room after it
};

// The kinds that fight the hero until one of them is beaten and the story goes on.
bool IsBossKind(std::int32_t kind);

class StageSearch {
 public:
  // With `doors_shut` the locked doors of `story.tiles` stay locked: walking
  // into one is noted and leads nowhere; else the caller has opened them.
  StageSearch(Game& game, HeadlessPlatform& platform, const StoryState& story, bool doors_shut);

  void Run(const std::vector<Spot>& starts);

  const StoryState& story() const { return story_; }
  const WorldLayer& stage_tiles() const { return stage_tiles_; }
  // Every spot reached, in the order found, and where each leads.
  const std::vector<Spot>& spots() const { return spots_; }
  const std::vector<std::vector<int>>& next() const { return next_; }
  int IndexOf(const Spot& s) const;
  const std::vector<Outcome>& outcomes() const { return outcomes_; }
  std::set<Room> RoomsReached() const;
  // The creature slots of a room as the game fills them on entry at this stage.
  const std::array<CreatureSlot, kCreatureSlots>& CreaturesOf(const Room& room);

  // Rooms whose save point the hero can open; keys picked up (registry
  // entries); locked doors walked into (doors shut only); the room each
  // room was entered from.
  const std::set<Room>& save_points() const { return save_points_; }
  const std::set<int>& keys() const { return keys_; }
  const std::set<int>& doors() const { return doors_; }
  // Carried items picked up: item -> the first spot holding it.
  const std::map<int, Spot>& items_picked() const { return items_picked_; }
  const std::set<std::pair<Room, Room>>& entries() const { return entries_; }
  // Edges crossed into a wall of the next room where the room left had none
  // (the game tests no wall when the hero changes rooms): (room, room
  // entered) -> the first crossing, from where to where.
  const std::map<std::pair<Room, Room>, std::pair<Spot, Spot>>& leaks() const { return leaks_; }
  // Messages shown, by the room they are shown in: talks and story events.
  const std::set<std::pair<Room, int>>& read() const { return read_; }

 private:
  enum class Result { Moved, Blocked, StoryMoved };
  Result Tick(const Spot& from, int move, Spot* to, Outcome* outcome);
  bool IntoAWall(const Spot& from, const Spot& to) const;
  void Prepare(const Spot& from);
  void ReadToEnd();
  int Add(const Spot& s);
  bool BossInRoom() const;

  Game& g_;
  HeadlessPlatform& platform_;
  StoryState story_;
  WorldLayer stage_tiles_;  // story_.tiles with the story's changes on entry at this stage
  bool doors_shut_;
  std::map<Room, std::array<CreatureSlot, kCreatureSlots>> creatures_;
  std::vector<Spot> spots_;
  std::vector<std::vector<int>> next_;
  std::unordered_map<std::uint64_t, int> index_;
  std::vector<Outcome> outcomes_;
  std::set<Room> save_points_;
  std::set<int> keys_, doors_;
  std::map<int, Spot> items_picked_;
  std::map<int, std::pair<int, std::uint8_t>> item_entries_;  // carried item -> its registry entry, marked
  std::set<std::pair<Room, Room>> entries_;
  std::map<std::pair<Room, Room>, std::pair<Spot, Spot>> leaks_;
  std::set<std::pair<Room, int>> read_;
};

}  // namespace miltea::worldcheck
