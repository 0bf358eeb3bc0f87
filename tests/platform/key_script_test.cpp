/*
 * Feeds short scripts to KeyScript::Parse and checks either what At(tick) then reports or the
 * message of the KeyScriptError thrown. A script is read line by line: seed and assist lines come
 * first, then tick lines in rising order, each setting the keys held until the next one. Each test
 * parses its own text, so the tests share no state.
 */
#include "platform/shared/key_script.h"

#include <gtest/gtest.h>

namespace miltea {
namespace {

TEST(KeyScriptTest, KeysHoldFromTheirTickUntilTheNextLine) {
  KeyScript s = KeyScript::Parse(
      "# intro skip, then walk\n"
      "seed 7\n"
      "\n"
      "3 Z\n"
      "5 RIGHT+X   # sword while walking\n"
      "9 J5+SPACE\n"
      "12 -\n");
  ASSERT_TRUE(s.seed);
  EXPECT_EQ(*s.seed, 7u);
  EXPECT_TRUE(s.At(2).virtual_keys.empty());
  EXPECT_TRUE(s.At(3).Holds(VK_Z));
  EXPECT_TRUE(s.At(4).Holds(VK_Z));
  EXPECT_TRUE(s.At(5).Holds(VK_RIGHT));
  EXPECT_TRUE(s.At(5).Holds(VK_X));
  // A tick line replaces the whole set instead of adding to it: tick 5 names RIGHT and X, so the Z
  // held since tick 3 is released.
  EXPECT_FALSE(s.At(5).Holds(VK_Z));
  // Tick 11 still takes its keys from the line for tick 9; J5 is kept as bit 5 of joystick, apart
  // from the virtual keys.
  EXPECT_TRUE(s.At(11).joystick.test(5));
  EXPECT_TRUE(s.At(11).Holds(VK_SPACE));
  // The lone - at tick 12 releases everything, and with no line after it that lasts for good.
  EXPECT_TRUE(s.At(500).virtual_keys.empty());
  EXPECT_FALSE(s.At(500).joystick.any());
}

TEST(KeyScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    // Searched for anywhere in the message, so a case can pin just the line number or the wording
    // too.
    const char* expected;
  } cases[] = {
      {"1 Z\nseed 3\n", "line 2"},
      {"5 Z\n5 X\n", "line 2: tick 5 does not come after tick 5"},
      {"5 Z\n3 X\n", "line 2"},
      {"1 Q\n", "line 1: unknown key \"Q\""},
      {"1 J10\n", "unknown key \"J10\""},
      {"1 Z++X\n", "unknown key \"\""},
      {"abc Z\n", "line 1: \"abc\" is not a tick number"},
      {"0 Z\n", "not a tick number"},
      // Past any tick a game reaches: a replay would never hand the keyboard back.
      {"1 -\n999999999999999999 Z\n", "line 2: \"999999999999999999\" is not a tick number from 1 to 2147483647"},
      {"2147483648 Z\n", "is not a tick number from 1 to 2147483647"},
      {"99999999999999999999 Z\n", "is not a tick number from 1 to 2147483647"},
      {"1\n", "has no keys"},
      {"1 Z X\n", "unexpected \"X\""},
      {"seed -1\n", "seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
      {"seed 18446744073709551616\n", "seed needs a whole number from 0 to 18446744073709551615"},
      {"seed 1\nseed 2\n", "line 2: a second seed line"},
      {"seed 1\nassist fast_hero\n", "line 2: unknown assist \"fast_hero\" (assists: forgiving_doorways "
                                       "pickup_notices boss_health)"},
      {"assist\n", "line 1: unknown assist \"\""},
      {"assist game_speed\n", "line 1: unknown assist \"game_speed\""},
      {"1 -\nassist boss_health\n", "line 2: an assist line must come before the first tick line"},
      {"assist boss_health pickup_notices\n", "unexpected \"pickup_notices\""},
  };
  for (const Case& c : cases) {
    try {
      KeyScript::Parse(c.text);
      // Not fatal, so one wrongly accepted text does not hide the cases after it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScriptTest, TheAssistsNamedBeforeTheFirstTickAreKeptEachOnce) {
  KeyScript script = KeyScript::Parse(
      "seed 3\nassist boss_health\n# a note\nassist forgiving_doorways\nassist boss_health\n1 -\n");
  // The second boss_health is dropped, and the names keep the order in which they first appear.
  EXPECT_EQ(script.assists, (std::vector<std::string>{"boss_health", "forgiving_doorways"}));
  EXPECT_EQ(script.seed, 3u);
  EXPECT_TRUE(KeyScript::Parse("1 -\n").assists.empty());
}

TEST(KeyScriptTest, AnyLineEndTheLargestSeedAndAKeyNamedOverAndOver) {
  // Lines ending in a lone CR (an old Mac editor) or CR LF read as LF.
  for (const char* end : {"\n", "\r\n", "\r"}) {
    // The seed is 2^64 - 1, the most an unsigned 64-bit number holds; one more is refused above.
    std::string text = std::string("seed 18446744073709551615") + end + "1 -" + end + "2 Z" + end;
    KeyScript s = KeyScript::Parse(text);
    EXPECT_EQ(s.seed, 18446744073709551615u);
    EXPECT_TRUE(s.At(2).Holds(VK_Z));
    EXPECT_FALSE(s.At(1).Holds(VK_Z));
  }
  EXPECT_EQ(KeyScript::Parse("2147483647 Z\n").LastTick(), 2147483647) << "the last tick a file can name";
  // A key named a million times is held once: asking about it takes a step,
  // not a million.
  std::string line = "1 X";
  for (int i = 0; i < 1'000'000; ++i) line += "+X";
  KeyScript s = KeyScript::Parse(line + "+LEFT\n");
  EXPECT_EQ(s.At(5).virtual_keys, (std::vector<int>{VK_X, VK_LEFT}));
}

}  // namespace
}  // namespace miltea
