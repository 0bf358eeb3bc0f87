// Virtual-key codes of the keys the game polls.
#pragma once

namespace miltea {

inline constexpr int VK_SPACE = 32;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_X = 88;
inline constexpr int VK_Z = 90;

// Joystick inputs as the joystick component numbers them.
inline constexpr int kJoyUp = 0, kJoyDown = 1, kJoyLeft = 2, kJoyRight = 3;
inline constexpr int kJoyButton1 = 4;  // buttons 1..6 are inputs 4..9
inline constexpr int kJoyInputs = 10;

}  // namespace miltea
