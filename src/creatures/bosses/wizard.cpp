#include "creatures/bosses/wizard.h"

#include "creatures/bosses/boss_hit_points.h"
#include "creatures/bosses/fight_end.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "story/stages.h"

namespace miltea::bosses {

void PlaceWizardFight(Game& g) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kWizard;
  c[0].HP = kWizardHP;
  for (int s = 2; s <= 5; ++s) c[s].Kind = kinds::kEdgeSniper;
  for (int s = 6; s <= 10; ++s) c[s].Kind = kinds::kStoneBlock;
}

// A jump that lands within 64 px of the hero is shown for one tick and tried
// again.
void Teleporter(Game& g) {
  CreatureSlot& c = g.Creatures[g.Cur];
  c.Dir = c.X > g.HeroX ? 0 : 1;
  if (c.Phase == 0) {
    c.X = 64 + 8 * g.Random(41);
    c.Phase = 15;
    if (g.HeroX - 64 < c.X && c.X < g.HeroX + 64) c.Phase = 0;
  } else {
    c.Phase -= 1;
  }
}

void DrawWizard(Game& g, const CreatureSlot& c) {
  using namespace character_cells;
  creatures::KindSprite(g, c.X, c.Y, kinds::Of(kinds::kWizard), (kHoodedRight.x - kHoodedLeft.x) * c.Dir);
}

// Slot 1 keeps what it holds.
void WizardBeaten(Game& g) {
  g.StoryStage = stages::kWizardBeaten;
  EmptySlots(g, 2);
  g.Creatures[0].Kind = kinds::kHoodedFigureLeft;
  g.Creatures[0].X = 288;
  g.Creatures[0].Y = 256;
  BackToFieldMusic(g);
}

}  // namespace miltea::bosses
