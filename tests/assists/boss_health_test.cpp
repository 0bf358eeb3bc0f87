// The boss health assist: a bar in the status strip as long as the boss's
// hit points left, the witches' two as one; off, the strip is the game's own.
#include "creatures/bosses/boss_health_bar.h"
#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/witches.h"
#include "creatures/bosses/wizard.h"
#include "creatures/kinds.h"
#include "hero/play_fixture.h"

namespace miltea::testing {
namespace {

using BossHealthTest = PlayFixture;
using bosses::kBarBottom;
using bosses::kBarLeft;
using bosses::kBarRight;
using bosses::kBarTop;

// How much of the bar's inside, 0 to 1, is drawn as hit points left, along
// its middle row; every other pixel of the row is drawn as hit points lost.
double FilledShare(const Picture& screen) {
  const int y = (kBarTop + kBarBottom) / 2;
  int filled = 0;
  for (int x = kBarLeft + 1; x < kBarRight - 1; ++x) {
    filled += screen.At(x, y) == bosses::kBarLeftColour;
    EXPECT_TRUE(screen.At(x, y) == bosses::kBarLeftColour || screen.At(x, y) == bosses::kBarLostColour) << x;
  }
  return static_cast<double>(filled) / (kBarRight - kBarLeft - 2);
}

bool BandIsBlack(const Picture& screen) {
  for (int y = kBarTop; y < kBarBottom; ++y)
    for (int x = kBarLeft; x < kBarRight; ++x)
      if (screen.At(x, y) != 0) return false;
  return true;
}

TEST_F(BossHealthTest, TheBarIsAsLongAsTheHitPointsLeftOnlyWithTheAssist) {
  struct Boss {
    int slot;
    std::int32_t kind, hp;
  };
  struct Case {
    const char* what;
    std::vector<Boss> bosses;
    double share;  // -1: no bar
  } cases[] = {
      {"the wizard unhurt", {{0, kinds::kWizard, bosses::kWizardHP}}, 1.0},
      {"the wizard at half", {{0, kinds::kWizard, bosses::kWizardHP / 2}}, 0.5},
      {"the giant fish with one hit point", {{0, kinds::kGiantFish, 1}}, 1.0 / 50},
      {"both witches unhurt", {{0, kinds::kBlueWitch, 30}, {1, kinds::kRedWitch, 30}}, 1.0},
      {"one witch beaten, the other unhurt", {{1, kinds::kRedWitch, 30}}, 0.5},
      {"a boss struck below 0", {{0, kinds::kCloudGirl, -2}}, 0.0},
      {"no boss", {}, -1},
  };
  for (const Case& c : cases) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.what << (on ? " (on)" : " (off)"));
      Start({"-"});
      game().PlayerAssists.boss_health = on;
      game().HeroX = 32;  // away from the bosses' reach this tick
      for (const Boss& b : c.bosses) Put(b.slot, b.kind, 400, 64).HP = b.hp;
      Tick();
      const Picture& screen = game().Form1.Image1.picture;
      if (!on || c.share < 0) {
        EXPECT_TRUE(BandIsBlack(screen));
        continue;
      }
      EXPECT_FALSE(BandIsBlack(screen));
      EXPECT_NEAR(FilledShare(screen), c.share, 0.01);
    }
  }
}

TEST_F(BossHealthTest, TheBarGoesWhenTheFightEnds) {
  Start({"-", "-"});
  game().PlayerAssists.boss_health = true;
  game().HeroX = 32;
  Put(0, kinds::kWizard, 400, 64).HP = 5;
  Tick();
  EXPECT_FALSE(BandIsBlack(game().Form1.Image1.picture));
  game().Creatures[0] = CreatureSlot{};
  Tick();
  EXPECT_TRUE(BandIsBlack(game().Form1.Image1.picture));
}

// The fights start their bosses with the hit points the bar is measured by.
TEST_F(BossHealthTest, TheFightsGiveTheBossesTheHitPointsTheBarCounts) {
  Start();
  bosses::PlaceWizardFight(game());
  EXPECT_EQ(game().Creatures[0].HP, bosses::FullHitPoints(game().Creatures[0].Kind));
  bosses::PlaceWitchFight(game());
  EXPECT_EQ(game().Creatures[0].HP, bosses::kWitchHP);
  EXPECT_EQ(game().Creatures[1].HP, bosses::kWitchHP);
}

}  // namespace
}  // namespace miltea::testing
