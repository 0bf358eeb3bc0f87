/*
 * Steps a Game on a headless platform and gives each tick's state as text.
 */
#include "app/simulator.h"

#include "app/assist_names.h"
#include "app/trace.h"

namespace miltea {

Simulator::Simulator(KeyScript keys, std::uint64_t seed, GameFolders folders, Language language)
    : platform_(std::move(keys), seed) {
  game_ = std::make_unique<Game>(platform_, std::move(folders), language);
  game_->Start();
  // Read through the platform, because `keys` was moved into it above.
  game_->PlayerAssists = AssistsNamed(platform_.keys().assists);
  platform_.TakeSoundLog();  // the players opening at start-up belong to no tick
}

void Simulator::Advance() {
  // Tick 1 has no gap before it: three ticks pass 200 ms.
  if (tick_ > 0) platform_.BetweenTicks(100);
  ++tick_;
  platform_.BeginTick(tick_);
  game_->Timer1Timer();
  sound_ = platform_.TakeSoundLog();
}

std::string Simulator::TraceLine() const { return miltea::TraceLine(*game_, tick_, sound_); }

}  // namespace miltea
