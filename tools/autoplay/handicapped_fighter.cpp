#include "autoplay/handicapped_fighter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autoplay/bosses.h"
#include "autoplay/pad.h"
#include "creatures/kinds.h"

namespace miltea::autoplay {

namespace {


// Strict bounds, as the game's hit tests are.
bool Between(int low, int v, int high) { return low < v && v < high; }

// Where the hero stands when the boss's body hurts him.
bool Touching(const HeroPlace& p, const CreatureSlot& boss) {
  const HitRegions& r = *kinds::Of(boss.Kind).regions;
  return Between(boss.Y + r.body_y0, p.y, boss.Y + r.body_y1) && Between(boss.X + r.body_x0, p.x, boss.X + r.body_x1);
}

// From this place, facing the right way, the sword or its shots reach the boss.
bool CanStrike(const HeroPlace& p, const CreatureSlot& boss, int sword) {
  const HitRegions& r = *kinds::Of(boss.Kind).regions;
  const int x = boss.X, y = boss.Y;
  if (Between(y + r.sword_y0, p.y, y + r.sword_y1) && (Between(p.x - 44, x, p.x + 1) || Between(p.x - 1, x, p.x + 44)))
    return true;
  if (sword < 2) return false;
  const int shot_y = p.y + 17 - 3 * (sword - 2);
  if (!Between(y + r.shot_y0, shot_y, y + r.shot_y1)) return false;
  // A shot starts beside the hero and is first tested 16 px on; a fire ball
  // flies 112 px, a ring of light to the edge.
  const int reach = sword == 2 ? 112 : 512;
  const bool ahead_right = x + r.shot_x0 < p.x + 39 + reach && x + r.shot_x1 > p.x + 55;
  const bool ahead_left = x + r.shot_x1 > p.x - 14 - reach && x + r.shot_x0 < p.x - 30;
  return ahead_right || ahead_left;
}

// What a projectile takes when it hits, as the player learns it.
int ShotDamage(std::int32_t shot_kind) {
  switch (shot_kind) {
    case 3: case 7: return 5;
    case 4: return 4;
    case 6: return 3;
    case 5: return 2;
    default: return 1;
  }
}

// The hit points the projectiles on the screen will take if the hero lets go
// of the keys now: each flying on as it flies, the hero carried on by his jump
// or his fall, a few ticks on, the nearer the surer. A person sees a bolt
// coming long before it lands, and knows where his jump takes him.
double ShotsComing(const Game& g, const RoomMap& map) {
  constexpr int kTicksSeen = 4;
  HeroPlace after[kTicksSeen + 1];
  after[0] = HeroPlace::Of(g);
  for (int k = 1, at = map.IndexOf(after[0]); k <= kTicksSeen; ++k) {
    if (at >= 0) at = map.Next(at, 0);
    after[k] = at >= 0 ? map.places()[at] : after[k - 1];
  }
  double danger = 0;
  for (const CreatureSlot& c : g.Creatures) {
    if (c.ShotKind <= 0) continue;
    const int dx = c.ShotKind == 3 ? -16 : c.ShotDX, dy = c.ShotKind == 3 ? 0 : c.ShotDY;
    for (int k = 1; k <= kTicksSeen; ++k) {
      if (k <= g.HurtTimer) continue;  // he cannot be hurt then
      const int x = c.ShotX + k * dx, y = c.ShotY + k * dy;
      if (Between(after[k].y - 8, y, after[k].y + 40) && Between(after[k].x - 8, x, after[k].x + 40)) {
        danger += ShotDamage(c.ShotKind) * (1.0 - 0.15 * (k - 1));
        break;
      }
    }
  }
  return danger;
}

}  // namespace

HandicappedFighter::HandicappedFighter(std::uint64_t seed)
    : platform_(KeyScript{}, seed), scratch_(platform_), planner_(seed), guesses_(seed ^ 0x9e3779b97f4a7c15ULL) {
  scratch_.Start();
}

void HandicappedFighter::Play(const Pad& pad) {
  platform_.BeginTick(pad.Held());
  scratch_.Timer1Timer();
  platform_.BetweenTicks(0);
  platform_.TakeSoundLog();
}

std::vector<int> HandicappedFighter::WayToTheBoss(const Game& seen) const {
  std::vector<CreatureSlot> bosses;
  for (const CreatureSlot& c : seen.Creatures)
    if (IsBoss(c.Kind) && c.HP > 0) bosses.push_back(c);
  const int sword = seen.SwordNo;
  std::vector<int> cost = map_->CostTo([&](const HeroPlace& p) {
    for (const CreatureSlot& boss : bosses)
      if (CanStrike(p, boss, sword) && !Touching(p, boss)) return 0;
    return RoomMap::kNever;
  });
  if (std::any_of(cost.begin(), cost.end(), [](int c) { return c < RoomMap::kNever; })) return cost;
  // No place reaches a boss where it is now: as close to its height as can be.
  return map_->CostTo([&](const HeroPlace& p) {
    int best = RoomMap::kNever;
    for (const CreatureSlot& boss : bosses)
      best = std::min(best, (std::abs(boss.Y - p.y) + std::abs(boss.X - p.x) / 4) / 8);
    return best;
  });
}

Pad HandicappedFighter::Choose(const GameSnapshot& seen) {
  seen.PutInto(scratch_);
  const HeroPlace here = HeroPlace::Of(scratch_);
  if (!map_ || map_->IndexOf(here) < 0) map_ = planner_.MapRoom(scratch_);
  const std::vector<int> way = WayToTheBoss(scratch_);
  const std::int32_t stage = scratch_.StoryStage, hero_hp = scratch_.HeroHP;
  const int boss_hp = BossHitPoints(scratch_);
  int boss_x = scratch_.HeroX;
  for (const CreatureSlot& c : scratch_.Creatures)
    if (IsBoss(c.Kind) && c.HP > 0) boss_x = c.X;

  // One guess at what chance does next, the same for every choice.
  const std::uint64_t guess = guesses_.Next32();
  Pad best = kFightMoves[0];
  double best_score = -1e9;
  for (const Pad& choice : kFightMoves) {
    seen.PutInto(scratch_);
    scratch_.Rng.Seed(guess);
    for (int t = 0; t < kTicksAhead && scratch_.GameMode == gmPlay; ++t) Play(choice);
    const Game& g = scratch_;
    double score;
    if (g.GameMode == gmGameOver || g.HeroHP <= 0) {
      score = -1e6;
    } else if (g.StoryStage != stage || g.GameMode == gmEnding) {
      score = 1e6;
    } else if (g.RoomX != here.room_x || g.RoomY != here.room_y) {
      score = -1e5;  // the fight is here
    } else {
      const int at = map_->IndexOf(HeroPlace::Of(g));
      const int ticks_away = at < 0 ? 60 : std::min(way[at], 60);
      const bool facing_boss = (g.Facing == 0) == (boss_x >= g.HeroX);
      score = 10.0 * (boss_hp - BossHitPoints(g)) - 14.0 * (hero_hp - g.HeroHP) - 10.0 * ShotsComing(g, *map_) - ticks_away +
              (facing_boss ? 0.5 : 0.0);
    }
    if (score > best_score) {
      best_score = score;
      best = choice;
    }
  }
  return best;
}

}  // namespace miltea::autoplay
