// The joystick in the SDL window: the first pad or joystick SDL knows of,
// behind the joystick component. A pad SDL's controller database knows is
// read by the position of its parts (see platform/shared/gamepad_mapping.h); any
// other joystick by its first two axes, its first hat and its first six
// buttons. The main loop calls PollIfDue between ticks; the game reads the
// component's state through the platform.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "joy/joy.h"
#include "platform/shared/key_bindings.h"

namespace miltea {

class SdlJoystickDevice : public JoyDevice {
 public:
  SdlJoystickDevice() = default;
  ~SdlJoystickDevice() override;
  SdlJoystickDevice(const SdlJoystickDevice&) = delete;
  SdlJoystickDevice& operator=(const SdlJoystickDevice&) = delete;

  std::uint32_t GetDevCaps(std::uint32_t id, JoyCaps* caps) override;
  std::uint32_t GetPosEx(std::uint32_t id, JoyInfoEx* info) override;
  // Whether the pad in use stands for this key now (Start is Space).
  bool HoldsKey(int virtual_key);
  // The player's buttons (platform/shared/key_bindings.h).
  void UseBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  const KeyBindings& bindings() const { return bindings_; }
  // A pad's button went down (an SDL game-controller button): it counts in
  // the next poll even when let go by then.
  void Tapped(int sdl_button);
  // The position of an SDL game-controller button.
  static std::optional<PadButton> ButtonOf(int sdl_button);

 private:
  // The open joystick `id`, opening it (again) when needed; nullptr when
  // there is none.
  struct Opened;
  Opened* Open(std::uint32_t id);
  std::unique_ptr<Opened> opened_;
  // A pad was pulled out: the next poll reads it once as let go, so no
  // direction or button stays held.
  bool release_pending_ = false;
  KeyBindings bindings_ = KeyBindings::Defaults();
  std::bitset<kPadButtonCount> tapped_;
};

// The game's one joystick: created at start, both key events wired to the
// window's key handlers (which do nothing), polling started.
class SdlJoystick {
 public:
  SdlJoystick();
  // Between ticks: one poll when the poll timer is due. `now_ms` is the
  // loop's clock; returns the milliseconds until the next poll is due
  // (-1 while polling is off).
  int PollIfDue(std::uint64_t now_ms);
  int PollIntervalMs() const { return joystick_.PollTimer.Interval; }
  // A pad was plugged in: polling starts if it had not.
  void DeviceAdded();
  std::uint8_t GetState(int input) const { return joystick_.GetState(input); }
  bool HoldsKey(int virtual_key) { return joystick_.PollTimer.Enabled && device_.HoldsKey(virtual_key); }
  SdlJoystickDevice& device() { return device_; }
  const TJoystick& component() const { return joystick_; }

 private:
  SdlJoystickDevice device_;
  TJoystick joystick_{device_};
  std::uint64_t due_ = 0;
};

}  // namespace miltea
