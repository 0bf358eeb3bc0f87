// TJoystick: a small reusable component that polls one joystick every 100 ms.
// The stick's two axes become four direction inputs and the first six buttons
// six button inputs; the component keeps the current and the previous state of
// these ten inputs and reports changes as key events. It talks to the joystick
// only through JoyDevice, so it runs the same over any joystick interface (or
// over a stand-in in tests).
//
// Inputs: 0 up, 1 down, 2 left, 3 right, 4..9 buttons 1..6.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace miltea {

// The result codes of the joystick interface.
inline constexpr std::uint32_t JOYERR_NOERROR = 0;
inline constexpr std::uint32_t JOYERR_UNPLUGGED = 167;  // no joystick of that number is connected

// The capability record: the ranges of the X and Y axes.
struct JoyCaps {
  std::uint32_t wXmin = 0, wXmax = 0;
  std::uint32_t wYmin = 0, wYmax = 0;
};

inline constexpr std::uint32_t JOY_RETURNALL = 255;

// The position record: X and Y scaled to the ranges of JoyCaps, and the
// button bits (bit 0 = button 1).
struct JoyInfoEx {
  std::uint32_t dwSize = 0;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwXpos = 0, dwYpos = 0;
  std::uint32_t dwButtons = 0;
};

// One joystick interface: capabilities and position of joystick `id`. Both
// return JOYERR_NOERROR on success, JOYERR_UNPLUGGED when that joystick is
// not connected, or another non-zero code on any other failure.
class JoyDevice {
 public:
  virtual ~JoyDevice() = default;
  virtual std::uint32_t GetDevCaps(std::uint32_t id, JoyCaps* caps) = 0;
  virtual std::uint32_t GetPosEx(std::uint32_t id, JoyInfoEx* info) = 0;
};

class TJoystick;

// Shift state of a key event: always empty for the joystick.
using TShiftState = std::uint32_t;
// (sender, key code, shift state); a change to the key goes no further.
using TKeyEvent = std::function<void(TJoystick& sender, std::uint16_t& key, TShiftState shift)>;
// (sender, the position record of this poll).
using TJoyInfoEvent = std::function<void(TJoystick& sender, const JoyInfoEx* info)>;

// The poll timer: whoever drives the component calls PollTick every Interval
// ms while it is enabled, between the game's ticks, never during one.
struct TJoyPollTimer {
  bool Enabled = false;
  int Interval = 100;
};

inline constexpr int kJoystickInputs = 10;

class TJoystick {
 public:
  explicit TJoystick(JoyDevice& device);
  ~TJoystick();
  TJoystick(const TJoystick&) = delete;
  TJoystick& operator=(const TJoystick&) = delete;

  // Queries the capabilities of joystick ID into JoyCaps.
  const JoyCaps& GetCaps();
  // Queries the position of joystick ID into JoyInfo; nullptr when the query fails.
  const JoyInfoEx* GetPosition();
  // Centres of the axes, and the poll enabled, when the joystick is connected.
  void StartPolling();
  void StopPolling();
  // State of input 0..9 (1 = on); 0 for any other index.
  std::uint8_t GetState(int input) const;
  // PrevState := State, and the new State from the record.
  void UpdateState(const JoyInfoEx& info);
  // Key-down and key-up events for the inputs that changed, in input order.
  void FireKeyEvents();
  // One poll.
  void PollTick();

  // The key code reported for input 0..9.
  std::uint16_t KeyCode(int input) const;

  std::uint32_t ID = 0;
  std::uint32_t CabX = 0;
  std::uint32_t CabY = 0;
  TKeyEvent OnAttachKeyDown;
  TKeyEvent OnAttachKeyUp;
  TJoyInfoEvent OnMove;
  std::uint16_t ButtonKey1 = 90, ButtonKey2 = 88, ButtonKey3 = 67, ButtonKey4 = 86, ButtonKey5 = 83,
                ButtonKey6 = 68;  // Z, X, C, V, S, D
  TJoyPollTimer PollTimer;

  const std::array<std::uint8_t, kJoystickInputs>& State() const { return State_; }
  const std::array<std::uint8_t, kJoystickInputs>& PrevState() const { return PrevState_; }

 private:
  JoyDevice& device_;
  std::array<std::uint8_t, kJoystickInputs> State_{};
  std::array<std::uint8_t, kJoystickInputs> PrevState_{};
  JoyCaps JoyCaps_{};
  JoyInfoEx JoyInfo_{};
};

}  // namespace miltea
