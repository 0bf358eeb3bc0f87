#include "autoplay/lookahead.h"

#include <cstdlib>
#include <vector>

#include "creatures/kinds.h"
#include "shell/state_fields.h"

namespace miltea::autoplay {

namespace {

// The sword is held all the time (it swings on every second tick); these are
// the moves to choose from.
const Pad kChoices[] = {
    {.x = true},
    {.left = true, .x = true},
    {.right = true, .x = true},
    {.up = true, .x = true},
    {.down = true, .x = true},
    {.z = true, .x = true},
    {.left = true, .z = true, .x = true},
    {.right = true, .z = true, .x = true},
};
constexpr int kTicksAhead = 6;

// The state list read out of one game and written into another, in its order.
struct Reader {
  std::vector<std::int32_t> values;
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

bool IsBoss(std::int32_t k) { return (k >= kinds::kWizard && k <= kinds::kRedWitch) || k == kinds::kCloudGirl; }

int BossHitPoints(const Game& g) {
  int hp = 0;
  for (const CreatureSlot& c : g.Creatures)
    if (IsBoss(c.Kind) && c.HP > 0) hp += c.HP;
  return hp;
}

int BossX(const Game& g) {
  for (const CreatureSlot& c : g.Creatures)
    if (IsBoss(c.Kind)) return c.X;
  return g.HeroX;
}

}  // namespace

Lookahead::Lookahead(std::uint64_t seed) : platform_(KeyScript{}, seed), scratch_(platform_) { scratch_.Start(); }

void Lookahead::CopyState(const Game& from) {
  Reader reader;
  EachStateField(from, reader);
  Writer writer{reader.values};
  EachStateField(scratch_, writer);
  scratch_.Rng = from.Rng;
  scratch_.TileLayer = from.TileLayer;
  scratch_.SpawnLayer = from.SpawnLayer;
  scratch_.SpecialTiles = from.SpecialTiles;
}

void Lookahead::Play(const Pad& pad) {
  platform_.BeginTick(pad.Held());
  scratch_.Timer1Timer();
  platform_.BetweenTicks(0);
  platform_.TakeSoundLog();
}

double Lookahead::Score(const Game& real) const {
  const Game& g = scratch_;
  if (g.GameMode == gmGameOver || g.HeroHP <= 0) return -1e6;
  if (g.StoryStage != real.StoryStage || g.GameMode == gmEnding) return 1e6;
  if (g.RoomX != real.RoomX || g.RoomY != real.RoomY) return -1e5;  // the fight is here
  const double boss_lost = BossHitPoints(real) - BossHitPoints(g);
  const double hero_lost = real.HeroHP - g.HeroHP;
  // Closer to the boss breaks ties: a fight is not won from afar.
  return 10.0 * boss_lost - 14.0 * hero_lost - std::abs(BossX(g) - g.HeroX) / 256.0;
}

Pad Lookahead::Best(const Game& real) {
  Pad best = kChoices[0];
  double best_score = -1e9;
  for (const Pad& first : kChoices) {
    // The best that can follow the first move, each follow-up held throughout.
    double score = -1e9;
    for (const Pad& then : {first, kChoices[0], kChoices[5]}) {
      CopyState(real);
      Play(first);
      for (int t = 1; t < kTicksAhead && scratch_.GameMode == gmPlay; ++t) Play(then);
      score = std::max(score, Score(real));
    }
    if (score > best_score) {
      best_score = score;
      best = first;
    }
  }
  return best;
}

}  // namespace miltea::autoplay
