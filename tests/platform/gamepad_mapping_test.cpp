// A pad read by the position of its parts reaches the joystick component as
// the ten inputs the game polls, and Start as Space, as the bindings say.
#include <gtest/gtest.h>

#include "joy/joy.h"
#include "platform/shared/gamepad_mapping.h"
#include "platform/keys.h"

namespace miltea {
namespace {

// A pad that reports whatever the test holds on it.
class FakePad : public JoyDevice {
 public:
  // The device number is ignored, so whichever number the joystick component asks for, it finds
  // this one pad.
  std::uint32_t GetDevCaps(std::uint32_t, JoyCaps* caps) override {
    *caps = PadCaps();
    return JOYERR_NOERROR;
  }
  // The position is worked out anew from `held` and `bindings` on each call, so a change to either
  // shows at the next read.
  std::uint32_t GetPosEx(std::uint32_t, JoyInfoEx* info) override {
    *info = PadPosition(held, bindings);
    return JOYERR_NOERROR;
  }
  PadReading held;
  KeyBindings bindings = KeyBindings::Defaults();
};

// Each call builds its own pad and joystick, so no state carries over from one reading to the
// next. The array is returned by value and outlives both.
std::array<std::uint8_t, kJoystickInputs> Inputs(const PadReading& pad,
                                                 const KeyBindings& bindings = KeyBindings::Defaults()) {
  FakePad device;
  device.bindings = bindings;
  TJoystick joystick(device);
  // Polling starts with the bindings set but nothing held; the parts under test go down only
  // afterwards, so it is the single PollTick that has to pick them up.
  joystick.StartPolling();
  device.held = pad;
  joystick.PollTick();
  return joystick.State();
}

TEST(GamepadMappingTest, EveryPartOfThePadReachesItsInput) {
  struct Case {
    const char* what;
    PadReading pad;
    int input;  // the one input on (-1: none)
  };
  // Starts from an untouched reading for each case, so only the parts that `set` changes are held.
  auto with = [](auto set) {
    PadReading p;
    set(p);
    return p;
  };
  // Button n is input kJoyButton1 + n - 1, so button 4 is kJoyButton1 + 3. On the stick, negative
  // y is up and negative x is left; 8000 off centre must still count as rest, while 20000 must
  // count as a direction.
  const Case cases[] = {
      {"nothing held", {}, -1},
      {"d-pad up", with([](PadReading& p) { p.dpad_up = true; }), kJoyUp},
      {"d-pad down", with([](PadReading& p) { p.dpad_down = true; }), kJoyDown},
      {"d-pad left", with([](PadReading& p) { p.dpad_left = true; }), kJoyLeft},
      {"d-pad right", with([](PadReading& p) { p.dpad_right = true; }), kJoyRight},
      {"stick up", with([](PadReading& p) { p.stick_y = -32768; }), kJoyUp},
      {"stick down", with([](PadReading& p) { p.stick_y = 32767; }), kJoyDown},
      {"stick left", with([](PadReading& p) { p.stick_x = -30000; }), kJoyLeft},
      {"stick right", with([](PadReading& p) { p.stick_x = 20000; }), kJoyRight},
      {"stick barely off centre", with([](PadReading& p) { p.stick_x = 8000; p.stick_y = -8000; }), -1},
      {"east: button 1, the sword and back", with([](PadReading& p) { p.Press(PadButton::kEast); }), kJoyButton1},
      {"west: button 1 too", with([](PadReading& p) { p.Press(PadButton::kWest); }), kJoyButton1},
      {"south: button 2, jump and confirm", with([](PadReading& p) { p.Press(PadButton::kSouth); }), kJoyButton1 + 1},
      {"north: button 4, back", with([](PadReading& p) { p.Press(PadButton::kNorth); }), kJoyButton1 + 3},
      {"left shoulder: button 5", with([](PadReading& p) { p.Press(PadButton::kLeftShoulder); }), kJoyButton1 + 4},
      {"right shoulder: button 6", with([](PadReading& p) { p.Press(PadButton::kRightShoulder); }), kJoyButton1 + 5},
      {"start is no joystick input", with([](PadReading& p) { p.Press(PadButton::kStart); }), -1},
      {"back is no joystick input", with([](PadReading& p) { p.Press(PadButton::kBack); }), -1},
  };
  for (const Case& c : cases) {
    auto state = Inputs(c.pad);
    // Every input is compared, not just the expected one, so a part that also switches on a second
    // input fails. With -1 no index matches and all must be 0.
    for (int i = 0; i < kJoystickInputs; ++i) EXPECT_EQ(state[i], i == c.input ? 1 : 0) << c.what << ", input " << i;
  }
}

TEST(GamepadMappingTest, TheDpadWinsOverTheStickAndOppositeDirectionsCancel) {
  PadReading pad;
  pad.stick_x = 32767;
  pad.dpad_left = true;
  EXPECT_EQ(Inputs(pad)[kJoyLeft], 1);
  EXPECT_EQ(Inputs(pad)[kJoyRight], 0);
  // A fresh reading drops the stick and the left direction, leaving only the vertical pair to
  // judge.
  pad = PadReading{};
  pad.dpad_up = pad.dpad_down = true;  // a worn hat can report both
  EXPECT_EQ(Inputs(pad)[kJoyUp], 0);
  EXPECT_EQ(Inputs(pad)[kJoyDown], 0);
}

TEST(GamepadMappingTest, StartStandsForSpaceOnly) {
  const KeyBindings defaults = KeyBindings::Defaults();
  PadReading pad;
  // Checked before the press as well, so the later true can only come from Start.
  EXPECT_FALSE(PadHoldsKey(pad, VK_SPACE, defaults));
  pad.Press(PadButton::kStart);
  EXPECT_TRUE(PadHoldsKey(pad, VK_SPACE, defaults));
  for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X}) EXPECT_FALSE(PadHoldsKey(pad, vk, defaults)) << vk;
}

TEST(GamepadMappingTest, RoundButtonsWhereThePlayerPutThem) {
  // A player used to the other layout: east jumps, south swings, the right
  // shoulder pauses; west and north do nothing.
  KeyBindings b = KeyBindings::Defaults();
  // Each assignment replaces the role's whole list of buttons. Giving the sword south alone
  // therefore also takes it away from east and west, which both press button 1 by default.
  b.pad[static_cast<int>(PadRole::kJump)] = {PadButton::kEast};
  b.pad[static_cast<int>(PadRole::kSword)] = {PadButton::kSouth};
  b.pad[static_cast<int>(PadRole::kBack)] = {};
  b.pad[static_cast<int>(PadRole::kPause)] = {PadButton::kRightShoulder};
  PadReading pad;
  pad.Press(PadButton::kEast);
  // The input belongs to the role, not to the button: east now gives jump's kJoyButton1 + 1 where
  // the defaults give kJoyButton1.
  EXPECT_EQ(Inputs(pad, b)[kJoyButton1 + 1], 1);
  pad = PadReading{};
  pad.Press(PadButton::kSouth);
  EXPECT_EQ(Inputs(pad, b)[kJoyButton1], 1);
  pad = PadReading{};
  pad.Press(PadButton::kWest);
  pad.Press(PadButton::kNorth);
  // West and north are held together and the whole array must be zero, directions included.
  EXPECT_EQ(Inputs(pad, b), (std::array<std::uint8_t, kJoystickInputs>{}));
  pad = PadReading{};
  pad.Press(PadButton::kRightShoulder);
  EXPECT_TRUE(PadHoldsKey(pad, VK_SPACE, b));
  pad = PadReading{};
  pad.Press(PadButton::kStart);
  // Start stood for Space only through the pause role, which now names the right shoulder alone.
  EXPECT_FALSE(PadHoldsKey(pad, VK_SPACE, b));
}

}  // namespace
}  // namespace miltea
