// The joystick in the SDL window: SDL's joystick 0 behind the joystick
// component. The main loop calls Poll between ticks; the game reads the
// component's state through the platform.
#pragma once

#include <cstdint>
#include <memory>

#include "joy/joy.h"

namespace miltea {

// SDL's joysticks as the component's device: axes scaled to 0..65535, the
// first six buttons, JOYERR_UNPLUGGED when there is no joystick of that number.
class SdlJoystickDevice : public JoyDevice {
 public:
  SdlJoystickDevice() = default;
  ~SdlJoystickDevice() override;
  SdlJoystickDevice(const SdlJoystickDevice&) = delete;
  SdlJoystickDevice& operator=(const SdlJoystickDevice&) = delete;

  std::uint32_t GetDevCaps(std::uint32_t id, JoyCaps* caps) override;
  std::uint32_t GetPosEx(std::uint32_t id, JoyInfoEx* info) override;

 private:
  // The open joystick `id`, opening it (again) when needed; nullptr when
  // there is none.
  struct Opened;
  Opened* Open(std::uint32_t id);
  std::unique_ptr<Opened> opened_;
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
  std::uint8_t GetState(int input) const { return joystick_.GetState(input); }

 private:
  SdlJoystickDevice device_;
  TJoystick joystick_{device_};
  std::uint64_t due_ = 0;
};

}  // namespace miltea
