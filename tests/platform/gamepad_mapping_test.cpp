// A pad read by the position of its parts reaches the joystick component as
// the ten inputs the game polls, and Start as Space.
#include <gtest/gtest.h>

#include "joy/joy.h"
#include "platform/gamepad_mapping.h"
#include "platform/keys.h"

namespace miltea {
namespace {

// A pad that reports whatever the test holds on it.
class FakePad : public JoyDevice {
 public:
  std::uint32_t GetDevCaps(std::uint32_t, JoyCaps* caps) override {
    *caps = PadCaps();
    return JOYERR_NOERROR;
  }
  std::uint32_t GetPosEx(std::uint32_t, JoyInfoEx* info) override {
    *info = PadPosition(held);
    return JOYERR_NOERROR;
  }
  PadReading held;
};

std::array<std::uint8_t, kJoystickInputs> Inputs(const PadReading& pad) {
  FakePad device;
  TJoystick joystick(device);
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
  auto with = [](auto set) {
    PadReading p;
    set(p);
    return p;
  };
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
      {"west: button 1, the sword", with([](PadReading& p) { p.west = true; }), kJoyButton1},
      {"south: button 2, jump and confirm", with([](PadReading& p) { p.south = true; }), kJoyButton1 + 1},
      {"east: button 3", with([](PadReading& p) { p.east = true; }), kJoyButton1 + 2},
      {"north: button 4", with([](PadReading& p) { p.north = true; }), kJoyButton1 + 3},
      {"left shoulder: button 5", with([](PadReading& p) { p.left_shoulder = true; }), kJoyButton1 + 4},
      {"right shoulder: button 6", with([](PadReading& p) { p.right_shoulder = true; }), kJoyButton1 + 5},
      {"start is no joystick input", with([](PadReading& p) { p.start = true; }), -1},
  };
  for (const Case& c : cases) {
    auto state = Inputs(c.pad);
    for (int i = 0; i < kJoystickInputs; ++i) EXPECT_EQ(state[i], i == c.input ? 1 : 0) << c.what << ", input " << i;
  }
}

TEST(GamepadMappingTest, TheDpadWinsOverTheStickAndOppositeDirectionsCancel) {
  PadReading pad;
  pad.stick_x = 32767;
  pad.dpad_left = true;
  EXPECT_EQ(Inputs(pad)[kJoyLeft], 1);
  EXPECT_EQ(Inputs(pad)[kJoyRight], 0);
  pad = PadReading{};
  pad.dpad_up = pad.dpad_down = true;  // a worn hat can report both
  EXPECT_EQ(Inputs(pad)[kJoyUp], 0);
  EXPECT_EQ(Inputs(pad)[kJoyDown], 0);
}

TEST(GamepadMappingTest, StartStandsForSpaceOnly) {
  PadReading pad;
  EXPECT_FALSE(PadHoldsKey(pad, VK_SPACE));
  pad.start = true;
  EXPECT_TRUE(PadHoldsKey(pad, VK_SPACE));
  for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_Z, VK_X}) EXPECT_FALSE(PadHoldsKey(pad, vk)) << vk;
}

}  // namespace
}  // namespace miltea
