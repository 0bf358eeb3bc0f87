// A gamepad as the joystick component sees it. SDL's game-controller layer
// names a pad's parts by position (south face button, d-pad, left stick), so
// every common pad plays the same way: directions from the left stick and the
// d-pad, the south button as button 2 (jump, confirm), the west button as
// button 1 (sword, back), east and north as 3 and 4, the shoulders as 5 and
// 6. Start stands for Space (pause), which is a key, not a joystick input.
#pragma once

#include <cstdint>

#include "joy/joy.h"

namespace miltea {

// One reading of a pad, by position. Axes run -32768..32767 (down and right
// positive); a hat of a plain joystick counts as its d-pad.
struct PadReading {
  std::int16_t stick_x = 0, stick_y = 0;
  bool dpad_up = false, dpad_down = false, dpad_left = false, dpad_right = false;
  bool south = false, west = false, east = false, north = false;
  bool left_shoulder = false, right_shoulder = false;
  bool start = false;
};

// The position record the component reads: axes over 0..65535 with the
// d-pad pushing an axis to its end, button bits 0..5 for buttons 1..6.
JoyInfoEx PadPosition(const PadReading& pad);

// Whether the pad stands for a key the game polls: Start is Space.
bool PadHoldsKey(const PadReading& pad, int virtual_key);

// The capabilities that go with it: both axes 0..65535.
JoyCaps PadCaps();

}  // namespace miltea
