// The room the hero is in as a graph of his own moves: every place he can
// reach from where he stood, and which places lead to which. It knows the
// tiles and nothing of the creatures, so it stays true for a whole fight: a
// player who knows the room's ledges and ladders, not what comes next.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "autoplay/planner.h"

namespace miltea::autoplay {

class RoomMap {
 public:
  static constexpr int kNever = 1 << 29;

  static constexpr int kMoves = 8;

  // A place, and where move number `move` of the planner's list takes it.
  int Add(const HeroPlace& place);
  void Link(int from, int move, int to);

  // -1 for a place the map does not hold.
  int IndexOf(const HeroPlace& place) const;
  const std::vector<HeroPlace>& places() const { return places_; }
  // Where the move leads from the place (-1: nowhere in this room).
  int Next(int place, int move) const { return next_[place][move]; }

  // For every place: the fewest ticks to any place q plus `end_cost(q)`, the
  // cheapest way to end up well placed (kNever from where none can be reached;
  // `end_cost` gives kNever for places that do not count).
  std::vector<int> CostTo(const std::function<int(const HeroPlace&)>& end_cost) const;

 private:
  std::vector<HeroPlace> places_;
  std::vector<std::vector<int>> comes_from_;
  std::vector<std::array<int, kMoves>> next_;
  std::unordered_map<std::uint64_t, int> index_;
};

}  // namespace miltea::autoplay
