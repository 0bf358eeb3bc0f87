/*
 * Flattens a game's state into a list of integers and restores it from there. EachStateField
 * drives both ways: Reader appends each value and Writer takes them back by position alone, so
 * both must visit the same fields in the same order. The random generator and the map layers are
 * copied beside the list.
 */
#include "autoplay/game_snapshot.h"

#include <type_traits>

#include "shell/state_fields.h"

namespace miltea::autoplay {

namespace {

// The state list read out of one game and written into another, in its order.
struct Reader {
  std::vector<std::int32_t>& values;
  void Int(const char*, std::int32_t v) { values.push_back(v); }
  template <typename A>
  void Ints(const char*, const A& a) {
    for (auto v : a) values.push_back(static_cast<std::int32_t>(v));
  }
  template <typename T>
  void Table(const char*, const T& t) {
    for (const auto& slot : t) VisitFields(slot, *this);
  }
};

struct Writer {
  const std::vector<std::int32_t>& values;
  std::size_t next = 0;
  void Int(const char*, std::int32_t& v) { v = values[next++]; }
  template <typename A>
  void Ints(const char*, A& a) {
    for (auto& v : a) v = static_cast<std::remove_reference_t<decltype(v)>>(values[next++]);
  }
  template <typename T>
  void Table(const char*, T& t) {
    for (auto& slot : t) Write(slot);
  }
  void Write(CreatureSlot& slot) {
    for (auto [name, column] : kCreatureColumns) slot.*column = values[next++];
  }
  void Write(HeroShot& shot) {
    for (auto [name, column] : kHeroShotColumns) shot.*column = values[next++];
  }
};

}  // namespace

GameSnapshot GameSnapshot::Of(const Game& g) {
  GameSnapshot s;
  Reader reader{s.values};
  EachStateField(g, reader);
  s.rng = g.Rng;
  s.tiles = g.TileLayer;
  s.spawns = g.SpawnLayer;
  s.special_tiles = g.SpecialTiles;
  return s;
}

// Needs a snapshot filled by Of, since Writer reads on through values until the last field is set.
void GameSnapshot::PutInto(Game& g) const {
  Writer writer{values};
  EachStateField(g, writer);
  // The target now draws the same random numbers as the source; a caller wanting other chances
  // reseeds after this call.
  g.Rng = rng;
  g.TileLayer = tiles;
  g.SpawnLayer = spawns;
  g.SpecialTiles = special_tiles;
}

}  // namespace miltea::autoplay
