/*
 * Turns one pad reading and the player's bindings into what the game polls: a joystick record with
 * axes and button bits, and the pause key.
 */
#include "platform/shared/gamepad_mapping.h"

#include "platform/keys.h"

namespace miltea {

namespace {

// A single d-pad direction overrides the stick; with neither or both held, the stick decides.
// Adding 32768 moves -32768..32767 onto 0..65535, so a centred 0 becomes 32768.
std::uint32_t Axis(std::int16_t value, bool low, bool high) {
  if (low && !high) return 0;
  if (high && !low) return 65535;
  return static_cast<std::uint32_t>(static_cast<int>(value) + 32768);
}

bool HoldsAny(const PadReading& pad, const std::vector<PadButton>& buttons) {
  for (PadButton b : buttons)
    if (pad.Holds(b)) return true;
  return false;
}

}  // namespace

JoyInfoEx PadPosition(const PadReading& pad, const KeyBindings& bindings) {
  JoyInfoEx info;
  info.dwSize = sizeof(JoyInfoEx);
  info.dwFlags = JOY_RETURNALL;
  info.dwXpos = Axis(pad.stick_x, pad.dpad_left, pad.dpad_right);
  info.dwYpos = Axis(pad.stick_y, pad.dpad_up, pad.dpad_down);
  // Buttons 1..4 are the roles of the same number.
  for (int role = 0; role < 4; ++role)
    if (HoldsAny(pad, bindings.pad[role])) info.dwButtons |= 1u << role;
  if (pad.Holds(PadButton::kLeftShoulder)) info.dwButtons |= 1u << 4;
  if (pad.Holds(PadButton::kRightShoulder)) info.dwButtons |= 1u << 5;
  return info;
}

// The pause role is answered here because PadPosition gives bits only to roles 0 to 3; any key but
// Space is false.
bool PadHoldsKey(const PadReading& pad, int virtual_key, const KeyBindings& bindings) {
  return virtual_key == VK_SPACE && HoldsAny(pad, bindings.pad[static_cast<int>(PadRole::kPause)]);
}

JoyCaps PadCaps() {
  JoyCaps caps;
  caps.wXmin = 0;
  caps.wXmax = 65535;
  caps.wYmin = 0;
  caps.wYmax = 65535;
  return caps;
}

}  // namespace miltea
