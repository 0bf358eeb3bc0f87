// The controls, each named once: the keys and joystick inputs that do one
// thing. The keyboard and the joystick always work side by side; the game
// reads them as it comes to each test, so these only say what a control is.
#pragma once

#include "platform/keys.h"
#include "shell/game.h"

namespace miltea::controls {

inline constexpr int kButton1 = kJoyButton1, kButton2 = kJoyButton1 + 1, kButton3 = kJoyButton1 + 2,
                     kButton4 = kJoyButton1 + 3;

// Walking, climbing, entering a doorway, talking; the cursor in the menus.
inline bool Left(Game& g) { return g.KeyDown(VK_LEFT) || g.JoyOn(kJoyLeft); }
inline bool Right(Game& g) { return g.KeyDown(VK_RIGHT) || g.JoyOn(kJoyRight); }
inline bool Up(Game& g) { return g.KeyDown(VK_UP) || g.JoyOn(kJoyUp); }
inline bool Down(Game& g) { return g.KeyDown(VK_DOWN) || g.JoyOn(kJoyDown); }

// In play: Z or button 2 jumps, X or button 1 swings the sword, Space pauses
// and resumes (the keyboard only).
inline bool Jump(Game& g) { return g.KeyDown(VK_Z) || g.JoyOn(kButton2); }
inline bool Sword(Game& g) { return g.KeyDown(VK_X) || g.JoyOn(kButton1); }
inline bool Pause(Game& g) { return g.KeyDown(VK_SPACE); }

// A choice in the title menu, the file menu and the save menu.
inline bool Confirm(Game& g) {
  return g.KeyDown(VK_Z) || g.KeyDown(VK_SPACE) || g.JoyOn(kButton2) || g.JoyOn(kButton3);
}
// Back from the file menu to the title menu.
inline bool Back(Game& g) { return g.KeyDown(VK_X) || g.JoyOn(kButton1) || g.JoyOn(kButton4); }
// The next page of a message.
inline bool NextPage(Game& g) {
  return g.KeyDown(VK_X) || g.KeyDown(VK_Z) || g.JoyOn(kButton1) || g.JoyOn(kButton2);
}
// Skips the intro; leaves the game over.
inline bool Proceed(Game& g) {
  return g.KeyDown(VK_SPACE) || g.KeyDown(VK_Z) || g.JoyOn(kButton1) || g.JoyOn(kButton2) ||
         g.JoyOn(kButton3) || g.JoyOn(kButton4);
}

}  // namespace miltea::controls
