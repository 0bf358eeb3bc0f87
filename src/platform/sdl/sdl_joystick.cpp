#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

namespace miltea {

struct SdlJoystickDevice::Opened {
  std::uint32_t id = 0;
  SDL_Joystick* joystick = nullptr;
  ~Opened() {
    if (joystick != nullptr) SDL_JoystickClose(joystick);
  }
};

SdlJoystickDevice::~SdlJoystickDevice() = default;

SdlJoystickDevice::Opened* SdlJoystickDevice::Open(std::uint32_t id) {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return nullptr;
  SDL_JoystickUpdate();
  if (opened_ && opened_->id == id && SDL_JoystickGetAttached(opened_->joystick)) return opened_.get();
  opened_.reset();
  int count = SDL_NumJoysticks();
  if (count < 0 || id >= static_cast<std::uint32_t>(count)) return nullptr;
  SDL_Joystick* joystick = SDL_JoystickOpen(static_cast<int>(id));
  if (joystick == nullptr) return nullptr;
  opened_ = std::make_unique<Opened>();
  opened_->id = id;
  opened_->joystick = joystick;
  return opened_.get();
}

std::uint32_t SdlJoystickDevice::GetDevCaps(std::uint32_t id, JoyCaps* caps) {
  if (Open(id) == nullptr) return JOYERR_UNPLUGGED;
  caps->wXmin = 0;
  caps->wXmax = 65535;
  caps->wYmin = 0;
  caps->wYmax = 65535;
  return JOYERR_NOERROR;
}

std::uint32_t SdlJoystickDevice::GetPosEx(std::uint32_t id, JoyInfoEx* info) {
  Opened* opened = Open(id);
  if (opened == nullptr) return JOYERR_UNPLUGGED;
  SDL_Joystick* joystick = opened->joystick;
  // SDL's axes run -32768..32767; the component counts 0..65535.
  auto axis = [joystick](int n) -> std::uint32_t {
    if (SDL_JoystickNumAxes(joystick) <= n) return 32767;  // no such axis: centred
    return static_cast<std::uint32_t>(static_cast<int>(SDL_JoystickGetAxis(joystick, n)) + 32768);
  };
  info->dwXpos = axis(0);
  info->dwYpos = axis(1);
  std::uint32_t buttons = 0;
  int count = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < 6 && b < count; ++b)
    if (SDL_JoystickGetButton(joystick, b) != 0) buttons |= 1u << b;
  info->dwButtons = buttons;
  return JOYERR_NOERROR;
}

SdlJoystick::SdlJoystick() {
  // The window's key handlers: the game reads the joystick by polling only.
  joystick_.OnAttachKeyDown = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_.OnAttachKeyUp = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_.PollTimer.Interval = 100;
  joystick_.StartPolling();
  due_ = SDL_GetTicks64() + static_cast<std::uint64_t>(joystick_.PollTimer.Interval);
}

int SdlJoystick::PollIfDue(std::uint64_t now_ms) {
  if (!joystick_.PollTimer.Enabled) return -1;
  const auto interval = static_cast<std::uint64_t>(joystick_.PollTimer.Interval);
  if (now_ms >= due_) {
    joystick_.PollTick();
    due_ += interval;
    if (now_ms >= due_) due_ = now_ms + interval;  // after a stall: one poll, then afresh
  }
  return static_cast<int>(due_ - now_ms);
}

}  // namespace miltea
