/*
 * Tries each of kFightMoves on scratch_, with three ways to go on after it, and returns the first
 * move whose best try scores highest. Each try copies the real state in afresh, plays up to six
 * ticks and is scored against the real game, which is only read.
 */
#include "autoplay/lookahead.h"

#include <cstdlib>
#include <vector>

#include "autoplay/bosses.h"
#include "autoplay/pad.h"
#include "autoplay/game_snapshot.h"

namespace miltea::autoplay {

namespace {

constexpr int kTicksAhead = 6;

int BossX(const Game& g) {
  for (const CreatureSlot& c : g.Creatures)
    if (IsBoss(c.Kind)) return c.X;
  return g.HeroX;
}

}  // namespace

Lookahead::Lookahead(std::uint64_t seed) : platform_(KeyScript{}, seed), scratch_(platform_) { scratch_.Start(); }

void Lookahead::CopyState(const Game& from) { GameSnapshot::Of(from).PutInto(scratch_); }

void Lookahead::Play(const Pad& pad) {
  platform_.BeginTick(pad.Held());
  scratch_.Timer1Timer();
  platform_.BetweenTicks(0);
  platform_.TakeSoundLog();
}

double Lookahead::Score(const Game& real) const {
  const Game& g = scratch_;
  // Death is tested first, so a try that moves the story on but kills the hero still gets the
  // lowest score.
  if (g.GameMode == gmGameOver || g.HeroHP <= 0) return -1e6;
  if (g.StoryStage != real.StoryStage || g.GameMode == gmEnding) return 1e6;
  if (g.RoomX != real.RoomX || g.RoomY != real.RoomY) return -1e5;  // the fight is here
  const double boss_lost = BossHitPoints(real) - BossHitPoints(g);
  // Taking 2 hit points for 1 lost scores 20 - 14 = 6, while an even trade scores 10 - 14 = -4.
  const double hero_lost = real.HeroHP - g.HeroHP;
  // Closer to the boss breaks ties: a fight is not won from afar.
  return 10.0 * boss_lost - 14.0 * hero_lost - std::abs(BossX(g) - g.HeroX) / 256.0;
}

Pad Lookahead::Best(const Game& real) {
  Pad best = kFightMoves[0];
  double best_score = -1e9;
  for (const Pad& first : kFightMoves) {
    // The best that can follow the first move, each follow-up held throughout.
    double score = -1e9;
    for (const Pad& then : {first, kFightMoves[0], kFightMoves[5]}) {
      CopyState(real);
      Play(first);
      // Counting starts at 1 because the first move has used one of the six ticks.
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
