// The hit points each boss starts its fight with: the fights give them, and
// the boss health assist measures its bar against them.
#pragma once

#include <cstdint>

#include "creatures/kinds.h"

namespace miltea::bosses {

inline constexpr std::int32_t kWizardHP = 20;
inline constexpr std::int32_t kWingedCatHP = 50;
inline constexpr std::int32_t kGiantFishHP = 50;
inline constexpr std::int32_t kWitchHP = 30;  // each of the two
inline constexpr std::int32_t kCloudGirlHP = 50;

// A boss's hit points at the start of its fight; 0 for a kind that is none.
inline constexpr std::int32_t FullHitPoints(std::int32_t kind) {
  switch (kind) {
    case kinds::kWizard: return kWizardHP;
    case kinds::kWingedCat: return kWingedCatHP;
    case kinds::kGiantFish: return kGiantFishHP;
    case kinds::kBlueWitch:
    case kinds::kRedWitch: return kWitchHP;
    case kinds::kCloudGirl: return kCloudGirlHP;
    default: return 0;
  }
}

}  // namespace miltea::bosses
