// The pick-up notices assist: a key, the bell, the herb or bread picked up
// shows the swords' line with its name, and play waits for a fresh press.
// Off, the pick-up is the game's own: play goes on in the same tick.
#include "creatures/kinds.h"
#include "gfx/shift_jis.h"
#include "hero/play_fixture.h"
#include "language/words.h"

namespace miltea::testing {
namespace {

using PickUpNoticesTest = PlayFixture;

TEST_F(PickUpNoticesTest, EachItemPickedUpGivesItsLineOnlyWithTheAssist) {
  struct Case {
    std::int32_t kind;
    int name;  // in Words::pickup_names
  } cases[] = {{kinds::kKey, 0}, {kinds::kBell, 1}, {kinds::kHerb, 2}, {kinds::kBread, 3}};
  for (const Case& c : cases) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << (on ? " on" : " off"));
      // The sword key is held on the tick he picks the item up and the next:
      // only a fresh press after it is let go takes the notice away.
      Start({"X", "X", "-", "X", "-"});
      game().PlayerAssists.pickup_notices = on;
      Put(0, c.kind, 224, 256);
      Tick();
      EXPECT_EQ(game().Creatures[0].Kind, kinds::kEmpty) << "picked up either way";
      if (!on) {
        EXPECT_EQ(game().GameMode, gmPlay);
        continue;
      }
      EXPECT_EQ(game().GameMode, gmDialogue);
      EXPECT_EQ(game().MsgNo, 8) << "the swords' notice, which leads back to play";
      EXPECT_EQ(game().LineBuffer, Sjis(kJapaneseWords.pickup_names[c.name]));
      Tick();
      EXPECT_EQ(game().GameMode, gmDialogue) << "the key still held from the pick-up";
      Tick();
      Tick();
      EXPECT_EQ(game().GameMode, gmPlay) << "a fresh press dismisses it";
    }
  }
}

TEST_F(PickUpNoticesTest, APauseInTheSameTickGoesFirstAndTheNoticeIsNotShownOverIt) {
  Start({"SPACE"});
  game().PlayerAssists.pickup_notices = true;
  Put(0, kinds::kKey, 224, 256);
  Tick();
  EXPECT_EQ(game().GameMode, gmPaused);
  EXPECT_EQ(game().Items[0], 1);
}

}  // namespace
}  // namespace miltea::testing
