// The story stages, named by what reaches them. The story is one counter that
// only grows; every gate in the world (talk, doorways, tunes, placements,
// events) reads it.
#pragma once

#include <cstdint>

namespace miltea::stages {

inline constexpr std::int32_t kNewGame = 0;
inline constexpr std::int32_t kEarthSwordGiven = 1;      // the knight's message ends
inline constexpr std::int32_t kMetHoodedManFirst = 2;    // the forest path's first trigger
inline constexpr std::int32_t kMetHoodedManAgain = 3;    // and its second
inline constexpr std::int32_t kWizardFight = 4;          // his room's trigger starts the fight
inline constexpr std::int32_t kWizardBeaten = 5;
inline constexpr std::int32_t kFireSwordGiven = 6;       // the wizard's message ends
inline constexpr std::int32_t kBellCarriedOut = 7;       // his doorway left with the bell
inline constexpr std::int32_t kWingedCatFight = 8;       // the old man takes the bell
inline constexpr std::int32_t kWingedCatBeaten = 9;
inline constexpr std::int32_t kGiantFishFight = 10;      // シロ speaks again
inline constexpr std::int32_t kGiantFishBeaten = 11;
inline constexpr std::int32_t kHerbCarriedOut = 12;      // the lake's doorway left with the herb
inline constexpr std::int32_t kHerbHandedOver = 13;      // the old man takes the herb
inline constexpr std::int32_t kLightSwordGiven = 14;     // the shrine's trigger and message
inline constexpr std::int32_t kWitchFight = 15;          // the town wizard's trigger
inline constexpr std::int32_t kWitchesBeaten = 16;
inline constexpr std::int32_t kCloudGirlFight = 17;      // the last room's trigger

}  // namespace miltea::stages
