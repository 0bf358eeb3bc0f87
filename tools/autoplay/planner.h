// Finds the keys that walk, jump, climb and swim the hero to a goal, by a
// breadth-first search over the places he can stand in. The search moves a
// second copy of the game with the game's own movement rules, so what it
// finds is what the real game will do: the hero's movement depends only on
// the keys and the tiles, never on chance or on the creatures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/pad.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::autoplay {

// Where the hero is between two ticks, as far as his movement goes.
struct HeroPlace {
  std::int32_t room_x = 0, room_y = 0, x = 0, y = 0, jump = 0;
  bool operator==(const HeroPlace&) const = default;
  static HeroPlace Of(const Game& g) { return {g.RoomX, g.RoomY, g.HeroX, g.HeroY, g.JumpState}; }
  // On the ground, a ladder or in water: where a jump, a talk or a doorway can start.
  bool Standing() const { return jump == 0 || jump == 1; }
  // One number for the place, for looking it up.
  std::uint64_t Key() const {
    auto u = [](std::int32_t v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
    return (u(room_x) << 48) | (u(room_y) << 40) | (u(x) << 24) | (u(y) << 8) | u(jump);
  }
};

struct PlanStep {
  Pad pad;
  HeroPlace after;
};

class RoomMap;

class Planner {
 public:
  explicit Planner(std::uint64_t seed);

  // The shortest run of keys from where the hero stands in `real` to a place
  // that meets `goal`. Locked doors count as walls unless `through_doors`:
  // then a plan may end by walking into one, which spends a key and opens it.
  // `avoid` names places not to be in after a number of ticks (a projectile
  // on its way, a boss's body): the search goes round them.
  using Avoid = std::function<bool(const HeroPlace&, int ticks)>;
  std::optional<std::vector<PlanStep>> Plan(const Game& real, const std::function<bool(const HeroPlace&)>& goal,
                                            bool through_doors = false, bool stay_in_room = false,
                                            const Avoid& avoid = nullptr);
  // Every place the hero can reach in the room he stands in, and where each
  // move leads (doors stay shut, edges and doorways lead nowhere).
  RoomMap MapRoom(const Game& real);
  // The rooms the last search reached, "(x, y) (x, y) ...": what a route
  // that found no way can still get to.
  std::string ReachedRooms() const;

 private:
  enum class Outcome { Moved, Blocked, DoorOpened };
  Outcome Move(const HeroPlace& from, const Pad& pad, HeroPlace* to);
  void TakeContext(const Game& real);

  HeadlessPlatform platform_;
  Game scratch_;
  // What the real game knew when the search began; restored before each move.
  WorldLayer layer_;
  std::array<std::uint8_t, kSpecialTiles> special_state_{};
  std::array<std::uint8_t, 6> items_{};
  std::array<CreatureSlot, kCreatureSlots> characters_{};
  std::int32_t stage_ = 0, sword_ = 0, room_x_ = 0, room_y_ = 0;
  std::set<std::pair<int, int>> reached_rooms_;
};

}  // namespace miltea::autoplay
