/*
 * Turns one pad reading into the position, key state and capabilities the joystick component
 * reads, keeping nothing between calls.
 */
#include "platform/gamepad_mapping.h"

#include "platform/keys.h"

namespace miltea {

namespace {

// A lone d-pad direction overrides the stick; with none or both held the stick decides, shifted so
// that -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535.
std::uint32_t Axis(std::int16_t value, bool low, bool high) {
  if (low && !high) return 0;
  if (high && !low) return 65535;
  return static_cast<std::uint32_t>(static_cast<int>(value) + 32768);
}

}  // namespace

JoyInfoEx PadPosition(const PadReading& pad) {
  JoyInfoEx info;
  info.dwSize = sizeof(JoyInfoEx);
  info.dwFlags = JOY_RETURNALL;
  info.dwXpos = Axis(pad.stick_x, pad.dpad_left, pad.dpad_right);
  info.dwYpos = Axis(pad.stick_y, pad.dpad_up, pad.dpad_down);
  const bool buttons[6] = {pad.west, pad.south, pad.east, pad.north, pad.left_shoulder, pad.right_shoulder};
  for (int b = 0; b < 6; ++b)
    if (buttons[b]) info.dwButtons |= 1u << b;
  return info;
}

bool PadHoldsKey(const PadReading& pad, int virtual_key) { return virtual_key == VK_SPACE && pad.start; }

JoyCaps PadCaps() {
  JoyCaps caps;
  caps.wXmin = 0;
  caps.wXmax = 65535;
  caps.wYmin = 0;
  caps.wYmax = 65535;
  return caps;
}

}  // namespace miltea
