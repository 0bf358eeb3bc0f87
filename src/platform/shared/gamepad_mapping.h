// A gamepad as the joystick component sees it. SDL's game-controller layer
// names a pad's parts by position (south face button, d-pad, left stick), so
// every common pad plays the same way: directions from the left stick and the
// d-pad, and the buttons as the player's bindings say (platform/shared/key_bindings.h;
// by default south jumps and confirms, east and west swing the sword and go
// back, north goes back, Start stands for Space, the pause key). The
// shoulders are buttons 5 and 6, which the game does not read.
#pragma once

#include <bitset>
#include <cstdint>

#include "joy/joy.h"
#include "platform/shared/key_bindings.h"

namespace miltea {

// One reading of a pad, by position. Axes run -32768..32767 (down and right
// positive); a hat of a plain joystick counts as its d-pad.
struct PadReading {
  std::int16_t stick_x = 0, stick_y = 0;
  bool dpad_up = false, dpad_down = false, dpad_left = false, dpad_right = false;
  std::bitset<kPadButtonCount> buttons;
  bool Holds(PadButton b) const { return buttons.test(static_cast<int>(b)); }
  void Press(PadButton b) { buttons.set(static_cast<int>(b)); }
};

// The position record the component reads: axes over 0..65535 with the
// d-pad pushing an axis to its end, button bits 0..5 for buttons 1..6.
JoyInfoEx PadPosition(const PadReading& pad, const KeyBindings& bindings);

// Whether the pad stands for a key the game polls: the pause buttons are Space.
bool PadHoldsKey(const PadReading& pad, int virtual_key, const KeyBindings& bindings);

// The capabilities that go with it: both axes 0..65535.
JoyCaps PadCaps();

}  // namespace miltea
