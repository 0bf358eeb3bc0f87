// The boss health assist: during a boss fight, a bar of the boss's hit
// points left in the status strip, below the key slots, where the game
// draws nothing. The witches share one bar, the pair's hit points together
// (see doc/FIDELITY.md).
#pragma once

#include "shell/game.h"

namespace miltea::bosses {

// The strip's band the bar takes: [kBarLeft, kBarRight) x [kBarTop, kBarBottom).
inline constexpr int kBarLeft = 112, kBarRight = 384, kBarTop = 366, kBarBottom = 376;
// Inside a grey frame, the hit points left in red from the left, those
// already taken in a dark red.
inline constexpr Pixel kBarLeftColour = 0xE02020, kBarLostColour = 0x401010;

// Drawn into the screen each play tick, before the frame is shown; with no
// boss in the room the band is black again, as the strip is.
void DrawBossHealthBar(Game& g);

}  // namespace miltea::bosses
