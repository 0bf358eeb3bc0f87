/*
 * Turns an SDL pad or joystick into the position and button readings that the joystick component
 * polls for. PollIfDue drives a poll when the loop's clock reaches due_; the component reads
 * through the device, which opens the hardware on demand and translates its state with the
 * player's bindings. Button presses arriving as events between polls are kept in tapped_ and
 * merged into the next pad reading. Unplugging ends in one empty reading before the device reports
 * itself missing.
 */
#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

#include "platform/shared/gamepad_mapping.h"

namespace miltea {

namespace {

// The pad's buttons in PadButton's order.
constexpr SDL_GameControllerButton kSdlButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK};

}  // namespace

// When controller is set, joystick is borrowed from it, and closing the controller releases both.
// Only a joystick opened directly is closed by itself.
struct SdlJoystickDevice::Opened {
  std::uint32_t id = 0;
  SDL_GameController* controller = nullptr;  // when SDL knows the pad's layout
  SDL_Joystick* joystick = nullptr;
  ~Opened() {
    if (controller != nullptr) SDL_GameControllerClose(controller);
    else if (joystick != nullptr) SDL_JoystickClose(joystick);
  }
};

// Defined here because unique_ptr needs the complete Opened type to delete it, and the header only
// declares it.
SdlJoystickDevice::~SdlJoystickDevice() = default;

SdlJoystickDevice::Opened* SdlJoystickDevice::Open(std::uint32_t id) {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return nullptr;
  SDL_JoystickUpdate();
  // The update above refreshes the attached state, so a pulled pad is noticed here. An unchanged,
  // attached device is reused without reopening.
  if (opened_ && opened_->id == id && SDL_JoystickGetAttached(opened_->joystick)) return opened_.get();
  // A pad pulled out lets go: one last reading with nothing held (see
  // doc/FIDELITY.md).
  if (opened_) release_pending_ = true;
  opened_.reset();
  int count = SDL_NumJoysticks();
  if (count < 0 || id >= static_cast<std::uint32_t>(count)) return nullptr;
  auto opened = std::make_unique<Opened>();
  opened->id = id;
  const int index = static_cast<int>(id);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_IsGameController(index)) {
    opened->controller = SDL_GameControllerOpen(index);
    if (opened->controller != nullptr) opened->joystick = SDL_GameControllerGetJoystick(opened->controller);
  }
  // Reached for devices without a known layout, and also when opening one as a controller failed.
  if (opened->joystick == nullptr) opened->joystick = SDL_JoystickOpen(index);
  if (opened->joystick == nullptr) return nullptr;
  opened_ = std::move(opened);
  return opened_.get();
}

std::uint32_t SdlJoystickDevice::GetDevCaps(std::uint32_t id, JoyCaps* caps) {
  if (Open(id) == nullptr) return JOYERR_UNPLUGGED;
  *caps = PadCaps();
  return JOYERR_NOERROR;
}

std::uint32_t SdlJoystickDevice::GetPosEx(std::uint32_t id, JoyInfoEx* info) {
  Opened* opened = Open(id);
  if (opened == nullptr) {
    // With a pad pulled out while left is held, this poll succeeds with an empty reading and the
    // next returns JOYERR_UNPLUGGED.
    if (!release_pending_) return JOYERR_UNPLUGGED;
    release_pending_ = false;
    *info = PadPosition(PadReading{}, bindings_);
    return JOYERR_NOERROR;
  }
  release_pending_ = false;
  PadReading pad;
  if (SDL_GameController* c = opened->controller) {
    auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    pad.stick_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    pad.stick_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    pad.dpad_up = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.dpad_down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.dpad_left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.dpad_right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int b = 0; b < kPadButtonCount; ++b)
      if (button(kSdlButtons[b])) pad.buttons.set(b);
    // A button pressed and let go since the last poll counts as held in it.
    pad.buttons |= tapped_;
    // Cleared once reported, or a single tap would read as held in every later poll.
    tapped_.reset();
    *info = PadPosition(pad, bindings_);
    return JOYERR_NOERROR;
  }
  // A joystick SDL has no layout for: its own axes, hat and button numbers.
  SDL_Joystick* joystick = opened->joystick;
  // A missing axis reads as 0, the centre.
  auto axis = [joystick](int n) -> std::int16_t {
    return SDL_JoystickNumAxes(joystick) > n ? SDL_JoystickGetAxis(joystick, n) : 0;
  };
  pad.stick_x = axis(0);
  pad.stick_y = axis(1);
  if (SDL_JoystickNumHats(joystick) > 0) {
    Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    pad.dpad_up = (hat & SDL_HAT_UP) != 0;
    pad.dpad_down = (hat & SDL_HAT_DOWN) != 0;
    pad.dpad_left = (hat & SDL_HAT_LEFT) != 0;
    pad.dpad_right = (hat & SDL_HAT_RIGHT) != 0;
  }
  *info = PadPosition(pad, bindings_);
  std::uint32_t buttons = 0;
  int count = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < 6 && b < count; ++b)
    if (SDL_JoystickGetButton(joystick, b) != 0) buttons |= 1u << b;
  // Set after PadPosition, whose pad.buttons was left empty here: raw numbers go straight to bits,
  // so buttons 0 and 2 held give 1 | 4 = 5.
  info->dwButtons = buttons;
  return JOYERR_NOERROR;
}

// Looks only at held buttons of an already open controller; it neither opens a device nor counts
// taps, and a plain joystick gives false.
bool SdlJoystickDevice::HoldsKey(int virtual_key) {
  if (!opened_ || opened_->controller == nullptr || !SDL_GameControllerGetAttached(opened_->controller)) return false;
  PadReading pad;
  for (int b = 0; b < kPadButtonCount; ++b)
    if (SDL_GameControllerGetButton(opened_->controller, kSdlButtons[b]) != 0) pad.buttons.set(b);
  return PadHoldsKey(pad, virtual_key, bindings_);
}

std::optional<PadButton> SdlJoystickDevice::ButtonOf(int sdl_button) {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (kSdlButtons[b] == sdl_button) return static_cast<PadButton>(b);
  return std::nullopt;
}

// Buttons outside kSdlButtons, such as the d-pad's, are ignored.
void SdlJoystickDevice::Tapped(int sdl_button) {
  if (std::optional<PadButton> b = ButtonOf(sdl_button)) tapped_.set(static_cast<int>(*b));
}

SdlJoystick::SdlJoystick() {
  // The window's key handlers: the game reads the joystick by polling only.
  joystick_.OnAttachKeyDown = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_.OnAttachKeyUp = [](TJoystick&, std::uint16_t&, TShiftState) {};
  joystick_.PollTimer.Interval = 100;
  joystick_.StartPolling();
  due_ = SDL_GetTicks64() + static_cast<std::uint64_t>(joystick_.PollTimer.Interval);
}

void SdlJoystick::DeviceAdded() {
  // A running timer keeps its due_, so plugging in another device does not postpone the next poll.
  if (joystick_.PollTimer.Enabled) return;
  joystick_.StartPolling();
  due_ = SDL_GetTicks64() + static_cast<std::uint64_t>(joystick_.PollTimer.Interval);
}

int SdlJoystick::PollIfDue(std::uint64_t now_ms) {
  if (!joystick_.PollTimer.Enabled) return -1;
  const auto interval = static_cast<std::uint64_t>(joystick_.PollTimer.Interval);
  if (now_ms >= due_) {
    joystick_.PollTick();
    // With due_ 1000 and interval 100, a call at 1030 polls and returns 70; a call at 1250 polls
    // once, moves due_ to 1350 and returns 100.
    due_ += interval;
    if (now_ms >= due_) due_ = now_ms + interval;  // after a stall: one poll, then afresh
  }
  return static_cast<int>(due_ - now_ms);
}

}  // namespace miltea
