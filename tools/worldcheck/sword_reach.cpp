/*
 * Works in three passes over one game object. The fight is run with no key held, noting where the
 * bosses stand after each tick; then one swing is flown from each stand and facing, recording the
 * path of its shot; last, each noted place is tested against those stances until one strikes. Too
 * small a share of places struck gives a finding that names the first one missed.
 */
#include "worldcheck/sword_reach.h"

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "autoplay/pad.h"
#include "hero/play_steps.h"

namespace miltea::worldcheck {

namespace {

// Long enough for every boss to go through all its moves many times.
constexpr int kFightTicks = 3000;
constexpr int kUnhurt = 1000;  // hit points that no test here wears out

const char* SwordName(int sword) {
  return sword == 1 ? "the Earth sword" : sword == 2 ? "the Fire sword" : sword == 3 ? "the Light sword" : "no sword";
}

std::string Place(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The shots stay empty when the swing throws none, and then only the blade is tried.
struct Stance {
  std::int32_t x, y, facing;
  std::vector<std::pair<std::int32_t, std::int32_t>> shots;  // where the swing's shot is at each hit test
};

// The creature table and the hero's position are left to the caller.
void SetUp(Game& g, Room room, const StoryState& story, const WorldLayer& tiles) {
  g.GameMode = gmPlay;
  g.RoomX = room.first;
  g.RoomY = room.second;
  g.StoryStage = story.stage;
  g.SwordNo = story.sword;
  g.Items = story.items;
  g.SpecialState = story.special;
  g.TileLayer = tiles;
  g.SwordSwing = 0;
  for (HeroShot& s : g.HeroShots) s.Dir = 0;
  g.NextShot = 0;
}

// One swing from where the hero stands, and its shot's flight to its end.
Stance Swing(Game& g, HeadlessPlatform& p, std::int32_t x, std::int32_t y, std::int32_t facing) {
  Stance st{x, y, facing, {}};
  g.HeroX = x;
  g.HeroY = y;
  g.Facing = facing;
  g.SwordSwing = 0;
  for (HeroShot& s : g.HeroShots) s.Dir = 0;
  g.NextShot = 0;
  for (int t = 0; t < 64; ++t) {
    // The key is down in the first tick only, so one swing is made and the later ticks fly its
    // shot.
    p.BeginTick(autoplay::Pad{.x = t == 0}.Held());
    hero::SwingSwordAndFlyShots(g);
    p.BetweenTicks(0);
    // NextShot was set to 0 above, so the swing's shot is looked for in slot 0; the flight is over
    // once its Dir is no longer positive.
    const HeroShot& shot = g.HeroShots[0];
    if (shot.Dir <= 0) break;
    st.shots.push_back({shot.X, shot.Y});
  }
  return st;
}

bool Strikes(Game& g, const Stance& st, const CreatureSlot& boss) {
  CreatureSlot& c = g.Creatures[0];
  auto struck = [&] {
    // The boss is written afresh for each test, as a hit changes the slot; any change of its hit
    // points counts as a strike.
    c = boss;
    c.HP = kUnhurt;
    c.ShotKind = 0;
    hero::TestHits(g, 0);
    return c.HP != kUnhurt;
  };
  g.HeroX = st.x;
  g.HeroY = st.y;
  g.Facing = st.facing;
  g.HurtTimer = 1;
  for (HeroShot& s : g.HeroShots) s.Dir = 0;
  g.SwordSwing = 1;
  if (struck()) return true;
  g.SwordSwing = 0;
  // The positions of one flight are tried a slotful at a time, as if they were separate shots:
  // with 4 slots, 10 positions would take three tests of 4, 4 and 2.
  for (std::size_t first = 0; first < st.shots.size(); first += kHeroShotSlots) {
    for (int i = 0; i < kHeroShotSlots; ++i) {
      HeroShot& s = g.HeroShots[i];
      s.Dir = 0;
      if (first + i < st.shots.size()) {
        // Facing 0 or 1 gives Dir 1 or 2, since 0 marks an empty slot.
        s.Dir = st.facing + 1;
        s.X = st.shots[first + i].first;
        s.Y = st.shots[first + i].second;
      }
    }
    if (struck()) return true;
  }
  return false;
}

}  // namespace

std::optional<Finding> CheckSwordReach(Game& g, HeadlessPlatform& p, int stage, Room room, const StoryState& story,
                                       const WorldLayer& tiles,
                                       const std::array<CreatureSlot, kCreatureSlots>& creatures,
                                       const std::vector<Spot>& heroes) {
  if (heroes.empty() || story.sword == 0) return std::nullopt;
  // Where the bosses go, the hero standing still where he came in.
  SetUp(g, room, story, tiles);
  g.Creatures = creatures;
  g.HeroX = heroes.front().x;
  g.HeroY = heroes.front().y;
  g.JumpState = heroes.front().jump;
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> places;  // kind, x, y
  for (int t = 0; t < kFightTicks && g.GameMode == gmPlay; ++t) {
    // Refilled before each tick, so that wounds do not add up and end the fight early.
    g.HeroHP = 16;
    p.BeginTick(autoplay::Pad{}.Held());
    g.PlayTick();
    p.BetweenTicks(0);
    if (g.RoomX != room.first || g.RoomY != room.second) break;
    for (const CreatureSlot& c : g.Creatures)
      if (IsBossKind(c.Kind)) places.insert({c.Kind, c.X, c.Y});
  }
  if (places.empty()) return std::nullopt;

  // The fight may have changed the stage, tiles and items, so the game is set up again before the
  // swings.
  SetUp(g, room, story, tiles);
  // Spots that differ only in jump or item share one place to strike from and are tried once.
  std::set<std::pair<std::int32_t, std::int32_t>> stands;
  for (const Spot& s : heroes) stands.insert({s.x, s.y});
  std::vector<Stance> stances;
  for (const auto& [x, y] : stands)
    for (std::int32_t facing : {0, 1}) stances.push_back(Swing(g, p, x, y, facing));

  int reached = 0;
  std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> missed;
  for (const auto& place : places) {
    CreatureSlot boss{};
    std::tie(boss.Kind, boss.X, boss.Y) = place;
    bool hit = false;
    for (const Stance& st : stances)
      if (Strikes(g, st, boss)) {
        hit = true;
        break;
      }
    if (hit) ++reached;
    else if (!missed) missed = place;
  }
  const int all = static_cast<int>(places.size());
  // Of 7 places, 3 struck is below 3.5 and is reported, while 4 is enough. Falling short means at
  // least one place was missed, so missed holds a value from here on.
  if (reached >= kLeastReach * all) return std::nullopt;
  const auto& [kind, x, y] = *missed;
  return Finding{"fights", stage, room, std::nullopt,
                 "the boss (kind " + std::to_string(kind) + ") cannot be reached by " + SwordName(story.sword) +
                     " over enough of the places its fight takes it: only " + std::to_string(reached) + " of " +
                     std::to_string(all) + ", none at " + Place(x, y)};
}

}  // namespace miltea::worldcheck
