#include "autoplay/fight_trials.h"

#include <deque>
#include <stdexcept>

#include "autoplay/bosses.h"
#include "autoplay/game_snapshot.h"
#include "autoplay/handicapped_fighter.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace miltea::autoplay {

namespace {

// Five minutes of play: a fight still going by then is lost.
constexpr std::int64_t kMostFightTicks = 3000;
constexpr std::int32_t kFullHitPoints = 16;

bool BossInRoom(const Game& g) {
  for (const CreatureSlot& c : g.Creatures)
    if (IsBoss(c.Kind)) return true;
  return false;
}

}  // namespace

FightResult FightOnce(const std::string& key_file, const BossFight& fight, std::uint64_t seed,
                      int reaction_ticks) {
  if (reaction_ticks < 1) throw std::invalid_argument("a reaction takes at least one tick");
  KeyScript keys = KeyScript::Load(key_file);
  const std::uint64_t playthrough_seed = keys.seed.value_or(1);
  HeadlessPlatform platform(std::move(keys), playthrough_seed);
  Game game(platform);
  game.Start();

  std::int64_t tick = 0;
  auto run_tick = [&](const HeldKeys* chosen) {
    if (tick > 0) platform.BetweenTicks(100);
    ++tick;
    if (chosen) platform.BeginTick(*chosen);
    else platform.BeginTick(tick);
    game.Timer1Timer();
    platform.TakeSoundLog();
  };

  // The playthrough's own keys, to the tick the boss appears.
  constexpr std::int64_t kMostPlaythroughTicks = 200'000;
  while (!(game.RoomX == fight.room_x && game.RoomY == fight.room_y && BossInRoom(game))) {
    if (tick > kMostPlaythroughTicks || game.GameMode == gmEnding)
      throw std::runtime_error(key_file + " never reaches the fight of room (" + std::to_string(fight.room_x) +
                               ", " + std::to_string(fight.room_y) + ")");
    run_tick(nullptr);
  }

  // From here on chance is the trial's, and the hero starts fresh.
  game.Rng.Seed(seed);
  game.HeroHP = kFullHitPoints;
  const std::int32_t stage = game.StoryStage;
  HandicappedFighter fighter(seed);
  // What the player has seen: the game at each of the last reaction_ticks + 1
  // ticks, the oldest first; he chooses on the oldest.
  std::deque<GameSnapshot> seen(static_cast<std::size_t>(reaction_ticks) + 1, GameSnapshot::Of(game));
  bool advance = false;
  FightResult result;
  for (std::int64_t start = tick; tick - start < kMostFightTicks;) {
    Pad pad;
    if (game.GameMode == gmDialogue) {
      // A message: read on, pressing and letting go by turns.
      advance = !advance;
      pad.z = advance;
    } else {
      pad = fighter.Choose(seen.front());
    }
    const HeldKeys held = pad.Held();
    run_tick(&held);
    seen.pop_front();
    seen.push_back(GameSnapshot::Of(game));
    result.ticks = tick - start;
    result.hit_points_lost = kFullHitPoints - std::max(game.HeroHP, 0);
    if (game.StoryStage != stage || game.GameMode == gmEnding) {
      result.won = true;
      result.how = "won";
      return result;
    }
    if (game.GameMode == gmGameOver || game.HeroHP <= 0) {
      result.how = "the hero lost every hit point";
      return result;
    }
    if (game.RoomX != fight.room_x || game.RoomY != fight.room_y) {
      result.how = "the hero left the room";
      return result;
    }
  }
  result.how = "still fighting after " + std::to_string(kMostFightTicks) + " ticks";
  return result;
}

}  // namespace miltea::autoplay
