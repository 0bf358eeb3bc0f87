/*
 * Stores places as numbered nodes with their moves kept in both directions, forwards for Next and
 * backwards for CostTo. Add must come before Link, which takes the numbers Add hands out.
 */
#include "autoplay/room_map.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace miltea::autoplay {

int RoomMap::Add(const HeroPlace& place) {
  // A known place keeps its old number. A new one gets the current size, so the three vectors must
  // grow together.
  const auto [it, added] = index_.emplace(place.Key(), static_cast<int>(places_.size()));
  if (added) {
    places_.push_back(place);
    comes_from_.emplace_back();
    next_.emplace_back();
    next_.back().fill(-1);
  }
  return it->second;
}

void RoomMap::Link(int from, int move, int to) {
  next_[from][move] = to;
  std::vector<int>& sources = comes_from_[to];
  if (std::find(sources.begin(), sources.end(), from) == sources.end()) sources.push_back(from);
}

int RoomMap::IndexOf(const HeroPlace& place) const {
  const auto it = index_.find(place.Key());
  return it == index_.end() ? -1 : it->second;
}

std::vector<int> RoomMap::CostTo(const std::function<int(const HeroPlace&)>& end_cost) const {
  std::vector<int> cost(places_.size(), kNever);
  using Entry = std::pair<int, int>;  // cost, place
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    cost[i] = end_cost(places_[i]);
    if (cost[i] < kNever) queue.push({cost[i], static_cast<int>(i)});
  }
  // Backwards along the moves: a place one move before costs a tick more.
  while (!queue.empty()) {
    const auto [c, place] = queue.top();
    queue.pop();
    // A cheaper way was found after this entry was queued; the old entry stays in the queue and is
    // skipped here.
    if (c > cost[place]) continue;
    for (int before : comes_from_[place]) {
      // With end costs 0 and 5 and a move from the second place to the first, the second drops to
      // 1.
      if (c + 1 < cost[before]) {
        cost[before] = c + 1;
        queue.push({c + 1, before});
      }
    }
  }
  return cost;
}

}  // namespace miltea::autoplay
