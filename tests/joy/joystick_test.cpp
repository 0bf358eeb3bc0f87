// The joystick component over a stand-in device: thresholds, the order of the
// key events, buttons, handlers, failed queries and a joystick that is not there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "joy/joy.h"

namespace miltea {
namespace {

// A joystick whose answers the test sets.
class FakeDevice : public JoyDevice {
 public:
  std::uint32_t GetDevCaps(std::uint32_t id, JoyCaps* caps) override {
    last_id = id;
    if (!connected) return JOYERR_UNPLUGGED;
    *caps = this->caps;
    return JOYERR_NOERROR;
  }
  std::uint32_t GetPosEx(std::uint32_t id, JoyInfoEx* info) override {
    last_id = id;
    ++queries;
    if (!connected) return JOYERR_UNPLUGGED;
    if (fail != JOYERR_NOERROR) return fail;
    info->dwXpos = x;
    info->dwYpos = y;
    info->dwButtons = buttons;
    return JOYERR_NOERROR;
  }

  bool connected = true;
  std::uint32_t fail = JOYERR_NOERROR;
  JoyCaps caps{0, 65535, 0, 65535};
  std::uint32_t x = 32767, y = 32767, buttons = 0;
  int queries = 0;
  std::uint32_t last_id = 99;
};

// Every key event as "down 40" / "up 37", and every OnMove as "move".
struct Recorder {
  std::vector<std::string> events;
  void Wire(TJoystick& joy, bool keys = true, bool move = true) {
    if (keys) {
      joy.OnAttachKeyDown = [this](TJoystick&, std::uint16_t& key, TShiftState shift) {
        events.push_back("down " + std::to_string(key) + (shift != 0 ? " shifted" : ""));
        key = 0;  // a handler's change goes no further
      };
      joy.OnAttachKeyUp = [this](TJoystick&, std::uint16_t& key, TShiftState) {
        events.push_back("up " + std::to_string(key));
      };
    }
    if (move)
      joy.OnMove = [this](TJoystick&, const JoyInfoEx* info) {
        events.push_back("move " + std::to_string(info->dwXpos) + "," + std::to_string(info->dwYpos));
      };
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

std::string States(const TJoystick& joy) {
  std::string s;
  for (int i = 0; i < kJoystickInputs; ++i) s += static_cast<char>('0' + joy.GetState(i));
  return s;
}

using Events = std::vector<std::string>;

TEST(JoystickTest, StartsIdleAndCentresOnTheAxisRanges) {
  FakeDevice device;
  device.caps = {1000, 60001, 10, 31};
  TJoystick joy(device);
  EXPECT_FALSE(joy.PollTimer.Enabled);
  EXPECT_EQ(joy.PollTimer.Interval, 100);
  EXPECT_EQ(joy.ButtonKey1, 90);
  EXPECT_EQ(joy.ButtonKey6, 68);
  EXPECT_EQ(States(joy), "0000000000");
  joy.ID = 1;
  joy.StartPolling();
  EXPECT_EQ(device.last_id, 1u);
  EXPECT_TRUE(joy.PollTimer.Enabled);
  EXPECT_EQ(joy.CabX, 1000u + 29500u);  // the halving drops the remainder
  EXPECT_EQ(joy.CabY, 20u);
  joy.StopPolling();
  EXPECT_FALSE(joy.PollTimer.Enabled);

  // A range that runs backwards wraps around, as unsigned sums do.
  device.caps = {10, 0, 0, 0};
  TJoystick odd(device);
  odd.StartPolling();
  EXPECT_EQ(odd.CabX, 10u + (0u - 10u) / 2);
}

TEST(JoystickTest, ThresholdsAreHalfAndOneAndAHalfTimesTheCentre) {
  FakeDevice device;
  TJoystick joy(device);
  joy.StartPolling();
  ASSERT_EQ(joy.CabX, 32767u);
  struct Case {
    std::uint32_t x, y;
    const char* state;
  };
  const Case cases[] = {
      {32767, 32767, "0000000000"},  // centred
      {16383, 32767, "0000000000"},  // exactly half the centre is not left
      {16382, 32767, "0010000000"},
      {49150, 32767, "0000000000"},  // exactly one and a half times is not right
      {49151, 32767, "0001000000"},
      {32767, 16383, "0000000000"},
      {32767, 16382, "1000000000"},
      {32767, 49150, "0000000000"},
      {32767, 49151, "0100000000"},
      {0, 65535, "0110000000"},  // down-left
      {65535, 0, "1001000000"},  // up-right
  };
  for (const Case& c : cases) {
    device.x = c.x;
    device.y = c.y;
    joy.PollTick();
    EXPECT_EQ(States(joy), c.state) << c.x << "," << c.y;
  }
}

TEST(JoystickTest, ButtonsOneToSixOnlyAndThePreviousPollKept) {
  FakeDevice device;
  TJoystick joy(device);
  joy.StartPolling();
  device.buttons = 0b111111;
  joy.PollTick();
  EXPECT_EQ(States(joy), "0000111111");
  device.buttons = 0xFFFFFFC0u;  // buttons 7 and above
  joy.PollTick();
  EXPECT_EQ(States(joy), "0000000000");
  EXPECT_EQ(joy.PrevState()[9], 1);
  device.buttons = 0b000101;
  joy.PollTick();
  EXPECT_EQ(States(joy), "0000101000");
  EXPECT_EQ(joy.GetState(-1), 0);
  EXPECT_EQ(joy.GetState(10), 0);
}

TEST(JoystickTest, KeyEventsOnChangesOnlyInInputOrder) {
  FakeDevice device;
  TJoystick joy(device);
  Recorder rec;
  rec.Wire(joy);
  joy.StartPolling();

  // Down-left with button 1: down before left before the button.
  device.x = 0;
  device.y = 65535;
  device.buttons = 1;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 0,65535", "down 40", "down 37", "down 90"}));
  // Held: no repeat.
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 0,65535"}));
  // The stick swings up-right, the button is let go and button 6 pressed.
  device.x = 65535;
  device.y = 0;
  device.buttons = 1u << 5;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 65535,0", "down 38", "up 40", "up 37", "down 39", "up 90", "down 68"}));

  // The button codes can be changed; a handler's change to its key does not stick.
  joy.ButtonKey2 = 200;
  device.buttons = 0b10;
  joy.PollTick();
  device.buttons = 0;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 65535,0", "down 200", "up 68", "move 65535,0", "up 200"}));
  EXPECT_EQ(joy.KeyCode(5), 200);
}

TEST(JoystickTest, OneHandlerAloneAndNoHandlersAtAll) {
  FakeDevice device;
  TJoystick joy(device);
  joy.StartPolling();
  Recorder rec;
  // Without key handlers the state still moves on and OnMove is still raised.
  rec.Wire(joy, /*keys=*/false);
  device.buttons = 1;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 32767,32767"}));
  EXPECT_EQ(States(joy), "0000100000");

  // Only key-up assigned: the release is still reported.
  joy.OnMove = nullptr;
  joy.OnAttachKeyUp = [&rec](TJoystick&, std::uint16_t& key, TShiftState) {
    rec.events.push_back("up " + std::to_string(key));
  };
  device.buttons = 0;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"up 90"}));
}

TEST(JoystickTest, FailedQueryKeepsTheStateAndSendsNoKeyUp) {
  FakeDevice device;
  TJoystick joy(device);
  Recorder rec;
  rec.Wire(joy);
  joy.StartPolling();
  device.y = 0;
  device.buttons = 0b10;
  joy.PollTick();
  rec.Take();
  for (std::uint32_t failure : {JOYERR_UNPLUGGED, std::uint32_t{165}}) {
    device.fail = failure;
    device.y = 32767;
    device.buttons = 0;
    joy.PollTick();
    EXPECT_EQ(States(joy), "1000010000") << failure;
    EXPECT_EQ(joy.PrevState()[0], 0);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(joy.GetPosition(), nullptr);
  }
  device.fail = JOYERR_NOERROR;
  joy.PollTick();
  EXPECT_EQ(rec.Take(), (Events{"move 32767,32767", "up 38", "up 88"}));
}

TEST(JoystickTest, NotConnectedAtStartIsNeverPolled) {
  FakeDevice device;
  device.connected = false;
  TJoystick joy(device);
  joy.StartPolling();
  EXPECT_FALSE(joy.PollTimer.Enabled);
  EXPECT_EQ(joy.CabX, 0u);
  EXPECT_EQ(joy.CabY, 0u);
  EXPECT_EQ(States(joy), "0000000000");
}

}  // namespace
}  // namespace miltea
