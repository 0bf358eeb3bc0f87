#include "joy/joy.h"

namespace miltea {

namespace {

// The arrow keys for the four directions.
constexpr std::uint16_t kDirectionKeys[4] = {38, 40, 37, 39};

}  // namespace

TJoystick::TJoystick(JoyDevice& device) : device_(device) {
  PollTimer.Enabled = false;
  PollTimer.Interval = 100;
  JoyInfo_.dwSize = 52;
  JoyInfo_.dwFlags = JOY_RETURNALL;
}

TJoystick::~TJoystick() { StopPolling(); }

const JoyCaps& TJoystick::GetCaps() {
  device_.GetDevCaps(ID, &JoyCaps_);
  return JoyCaps_;
}

const JoyInfoEx* TJoystick::GetPosition() {
  if (device_.GetPosEx(ID, &JoyInfo_) != JOYERR_NOERROR) return nullptr;
  return &JoyInfo_;
}

void TJoystick::StartPolling() {
  GetCaps();  // its result code tells nothing the position query does not
  // A joystick that is not connected now is never polled: every input reads 0.
  if (device_.GetPosEx(ID, &JoyInfo_) == JOYERR_UNPLUGGED) return;
  CabX = JoyCaps_.wXmin + (JoyCaps_.wXmax - JoyCaps_.wXmin) / 2;
  CabY = JoyCaps_.wYmin + (JoyCaps_.wYmax - JoyCaps_.wYmin) / 2;
  PollTimer.Enabled = true;
}

void TJoystick::StopPolling() { PollTimer.Enabled = false; }

std::uint8_t TJoystick::GetState(int input) const {
  if (input < 0 || input >= kJoystickInputs) return 0;
  return State_[input];
}

void TJoystick::UpdateState(const JoyInfoEx& info) {
  for (int i = 0; i < kJoystickInputs; ++i) {
    PrevState_[i] = State_[i];
    State_[i] = 0;
  }
  // Half and one and a half times the centre, counted from 0.
  if (info.dwXpos < CabX / 2) {
    State_[2] = 1;
  } else if (info.dwXpos > CabX + CabX / 2) {
    State_[3] = 1;
  }
  if (info.dwYpos < CabY / 2) {
    State_[0] = 1;
  } else if (info.dwYpos > CabY + CabY / 2) {
    State_[1] = 1;
  }
  for (int b = 0; b < 6; ++b)
    if ((info.dwButtons >> b) & 1u) State_[4 + b] = 1;
}

std::uint16_t TJoystick::KeyCode(int input) const {
  switch (input) {
    case 0: case 1: case 2: case 3: return kDirectionKeys[input];
    case 4: return ButtonKey1;
    case 5: return ButtonKey2;
    case 6: return ButtonKey3;
    case 7: return ButtonKey4;
    case 8: return ButtonKey5;
    case 9: return ButtonKey6;
    default: return 0;
  }
}

void TJoystick::FireKeyEvents() {
  for (int i = 0; i < kJoystickInputs; ++i) {
    if (State_[i] == 0 && PrevState_[i] == 0) continue;
    std::uint16_t key = KeyCode(i);  // a handler may change its copy
    const TShiftState shift = 0;
    if (State_[i] == 1 && PrevState_[i] == 0) {
      if (OnAttachKeyDown) OnAttachKeyDown(*this, key, shift);
    } else if (State_[i] == 0 && PrevState_[i] == 1) {
      if (OnAttachKeyUp) OnAttachKeyUp(*this, key, shift);
    }
    // Held down: no repeat.
  }
}

void TJoystick::PollTick() {
  const JoyInfoEx* info = GetPosition();
  if (info == nullptr) return;  // State and PrevState stay as they were
  UpdateState(*info);
  if (OnMove) OnMove(*this, info);
  if (OnAttachKeyDown || OnAttachKeyUp) FireKeyEvents();
}

}  // namespace miltea
