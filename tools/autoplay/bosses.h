// What the automatic player knows of the five boss fights: which kinds are
// bosses and how many hit points they have left between them.
#pragma once

#include <cstdint>

#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea::autoplay {

inline bool IsBoss(std::int32_t k) {
  return (k >= kinds::kWizard && k <= kinds::kRedWitch) || k == kinds::kCloudGirl;
}

inline int BossHitPoints(const Game& g) {
  int hp = 0;
  for (const CreatureSlot& c : g.Creatures)
    if (IsBoss(c.Kind) && c.HP > 0) hp += c.HP;
  return hp;
}

}  // namespace miltea::autoplay
