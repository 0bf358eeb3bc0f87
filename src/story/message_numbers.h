// The messages the code picks out by number (assets/messages/messages.txt
// numbers them in its headers).
#pragma once

#include <cstdint>

namespace miltea::messages {

// Their last page hands over a sword.
inline constexpr std::int32_t kKnightGivesEarthSword = 0;
inline constexpr std::int32_t kWizardGivesFireSword = 11;
inline constexpr std::int32_t kShrineGivesLightSword = 29;
// The ending's messages, 36 on, each leading back to the ending.
inline constexpr std::int32_t kFirstEnding = 36;

}  // namespace miltea::messages
