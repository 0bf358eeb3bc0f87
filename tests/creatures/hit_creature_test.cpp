// Hits on creatures: the sounds of a hit and of a defeat, the kinds that
// cannot be hurt and those that come back, the bread a removed creature may
// leave, several hits in one tick, and the witches' fight that ends only when
// both are beaten. The boss fights' own ends are in boss_fights_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "creatures/random_draws.h"
#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

using SoundList = std::vector<std::string>;

const SoundList kHit = {"oto3 Stop", "oto2 Play"};
const SoundList kDefeat = {"oto3 Stop", "oto2 Play", "oto2 Stop", "oto5 Play"};

class HitTest : public PlayFixture {
 protected:
  void SetUp() override { Start(); }

  CreatureSlot& Enemy(int kind, int hp, int slot = 4) {
    CreatureSlot& c = Put(slot, kind, 96, 160);
    c.HP = hp;
    c.Phase = 5;
    c.Dir = 1;
    return c;
  }
  // One HitCreature on the slot; the random numbers it drew.
  int Hit(int slot = 4) {
    Pcg32 before = game().Rng;
    game().Cur = slot;
    game().HitCreature();
    return DrawsBetween(before, game().Rng);
  }
};

TEST_F(HitTest, EveryKindHitOnceAtOneHitPoint) {
  enum Outcome { kUnhurt, kRemoved, kBack };
  std::vector<std::pair<int, Outcome>> cases;
  for (int kind = 33; kind <= 69; ++kind) {
    Outcome o = kRemoved;
    if (kind == 45 || kind == 46 || kind == 59 || kind == 69) o = kUnhurt;
    if (kind == 48 || kind == 49 || kind == 50 || kind == 57 || kind == 62) o = kBack;
    cases.emplace_back(kind, o);
  }
  for (int kind : {71, 85, 99}) cases.emplace_back(kind, kRemoved);
  for (auto [kind, outcome] : cases) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    Start();
    CreatureSlot& c = Enemy(kind, 1);
    const CreatureSlot before = c;
    int draws = Hit();
    switch (outcome) {
      case kUnhurt:
        EXPECT_EQ(TakeSounds(), SoundList{"oto3 Stop"});
        EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0) << "nothing changes";
        EXPECT_EQ(draws, 0);
        break;
      case kRemoved:
        EXPECT_EQ(TakeSounds(), kDefeat);
        EXPECT_TRUE(c.Kind == 0 || c.Kind == 100) << c.Kind;
        EXPECT_EQ(c.HP, 0);
        EXPECT_EQ(c.Phase, 0);
        EXPECT_EQ(draws, 1) << "the bread chance";
        break;
      case kBack:
        EXPECT_EQ(TakeSounds(), kDefeat);
        EXPECT_EQ(c.Kind, kind);
        EXPECT_EQ(c.HP, 1);
        EXPECT_EQ(c.Phase, 0) << "its waiting state";
        EXPECT_EQ(c.X, before.X) << "sent to wait by its next tick, not here";
        EXPECT_EQ(draws, 0);
        break;
    }
    EXPECT_EQ(game().Step, kind) << "the struck kind";
  }
}

TEST_F(HitTest, ToughEnemiesSoundEachHitAndTheDefeatOnTheLast) {
  for (auto [kind, hp] : {std::pair{33, 2}, {34, 2}, {35, 3}, {42, 5}, {43, 10}, {28, 20}, {29, 50}}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    Start();
    CreatureSlot& c = Enemy(kind, hp);
    for (int i = 1; i < hp; ++i) {
      EXPECT_EQ(Hit(), 0);
      EXPECT_EQ(TakeSounds(), kHit);
      EXPECT_EQ(c.HP, hp - i);
      EXPECT_EQ(c.Kind, kind);
      EXPECT_EQ(c.Phase, 5) << "a hit that does not defeat leaves the phase";
    }
    Hit();
    SoundList last = TakeSounds();
    ASSERT_GE(last.size(), 4u);
    EXPECT_EQ(SoundList(last.begin(), last.begin() + 4), kDefeat);
  }
}

TEST_F(HitTest, BreadIsLeftWhenTheDrawIsOne) {
  for (auto [draw, kind_after] : {std::pair{1, 100}, {0, 0}, {9, 0}}) {
    Start();
    CreatureSlot& c = Enemy(39, 1);
    SeedForDraws(game(), {{10, draw}});
    Hit();
    EXPECT_EQ(c.Kind, kind_after) << "draw " << draw;
    if (kind_after != 100) continue;
    // It lies where the mouse was and is drawn as bread from the next tick.
    Tick();
    EXPECT_EQ(c.X, 96);
    EXPECT_EQ(c.Y, 160);
    const Picture& screen = game().Form1.Image1.picture;
    const Picture& room = game().Form2.Image2.picture;
    const Picture& sheet = game().Form2.Image3.picture;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(screen.At(96 + x, 160 + y),
                  (room.At(96 + x, 160 + y) & sheet.At(512 + x, 32 + y)) | sheet.At(96 + x, 32 + y))
            << x << ", " << y;
  }
}

TEST_F(HitTest, BeatenBirdWaitsOffScreenAndIsLaunchedAgain) {
  CreatureSlot& bird = Enemy(49, 1, 2);
  bird.Phase = 1;  // in flight
  bird.X = 200;
  bird.Y = 96;
  Hit(2);
  EXPECT_EQ(bird.Kind, 49);
  EXPECT_EQ(bird.HP, 1);
  EXPECT_EQ(bird.Phase, 0);
  SeedForDraws(game(), {{30, kAny}});
  game().Cur = 2;
  game().UpdateCreature();
  EXPECT_EQ(bird.X, 512);
  EXPECT_EQ(bird.Y, -70);
  SeedForDraws(game(), {{30, 0}, {72, 10}});
  game().UpdateCreature();
  EXPECT_EQ(bird.Phase, 1);
  EXPECT_EQ(bird.Y, 40);
  EXPECT_EQ(bird.X, 512) << "the hero is in the left half: from the right edge";
}

TEST_F(HitTest, ASecondHitOnAnEmptiedSlotOnlyLowersItsHitPoints) {
  CreatureSlot& c = Enemy(39, 1);
  SeedForDraws(game(), {{10, 0}});
  Hit();
  TakeSounds();
  EXPECT_EQ(Hit(), 0);
  EXPECT_EQ(TakeSounds(), kHit);
  EXPECT_EQ(c.HP, -1);
  EXPECT_EQ(c.Kind, 0);
}

// The light sword's ring and its blade strike a mouse next to the hero in the
// same tick: the ring defeats it, the blade finds the slot emptied.
TEST_F(HitTest, ShotAndBladeInOneTickAreTwoHits) {
  Start({"X"});
  game().SwordNo = 3;
  CreatureSlot& c = Put(4, 39, 256, 256);
  c.HP = 1;
  c.Dir = 1;
  SeedForDraws(game(), {{10, 0}});
  std::string line = Tick();
  EXPECT_EQ(c.Kind, 0);
  EXPECT_EQ(c.HP, -1);
  EXPECT_EQ(Sounds(line), (SoundList{"oto3 Play", "oto3 Stop", "oto2 Play", "oto2 Stop", "oto5 Play", "oto3 Stop",
                                  "oto2 Play"}));
}

TEST_F(HitTest, WitchFightEndsWhenBothWitchesAreAtZeroOrBelow) {
  // The blue witch takes two blows in the tick of her defeat (HP -1); the
  // fight still ends when the red one falls.
  CreatureSlot& blue = Enemy(31, 1, 0);
  CreatureSlot& red = Enemy(32, 2, 1);
  game().StoryStage = 15;
  Hit(0);
  Hit(0);
  EXPECT_EQ(blue.Kind, 0);
  EXPECT_EQ(blue.HP, -1);
  Hit(1);
  EXPECT_EQ(red.Kind, 32);
  EXPECT_EQ(game().StoryStage, 15);
  TakeSounds();
  Hit(1);
  EXPECT_EQ(red.Kind, 0);
  EXPECT_EQ(game().StoryStage, 16);
  EXPECT_EQ(TakeSounds(), (SoundList{"oto3 Stop", "oto2 Play", "oto2 Stop", "oto5 Play", "bgm3 Notify false",
                                  "bgm3 Stop", "bgm1 Rewind", "bgm1 Play", "bgm1 Notify true"}));

  // One witch beaten leaves the other fighting, whichever falls first.
  Start();
  Enemy(31, 3, 0);
  CreatureSlot& alone = Enemy(32, 1, 1);
  game().StoryStage = 15;
  Hit(1);
  EXPECT_EQ(alone.Kind, 0);
  EXPECT_EQ(game().StoryStage, 15);
  EXPECT_EQ(game().Creatures[0].Kind, 31);
  EXPECT_EQ(game().MusicSwitched, 0);
}

}  // namespace
}  // namespace miltea::testing
