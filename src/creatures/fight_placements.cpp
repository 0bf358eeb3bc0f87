/*
 * Casts a boss fight by overwriting a few fields of fixed creature slots, the boss in slot 0.
 */
#include "creatures/fight_placements.h"

#include "creatures/kinds.h"

namespace miltea::creatures {

void PlaceWizardFight(Game& g) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kWizard;
  c[0].HP = 20;
  // Slot 1 is skipped, and HitCreature spares it too when the wizard falls.
  for (int s = 2; s <= 5; ++s) c[s].Kind = kinds::kEdgeSniper;
  for (int s = 6; s <= 10; ++s) c[s].Kind = kinds::kStoneBlock;
}

void PlaceCloudGirlFight(Game& g, std::int32_t left_ball_dir, std::int32_t right_ball_dir) {
  auto& c = g.Creatures;
  c[0].Kind = kinds::kCloudGirl;
  // HitCreature takes one point a blow, so the fiftieth ends the fight.
  c[0].HP = 50;
  c[1].Kind = kinds::kSpikyBall;
  c[1].Y = 192;
  c[2].Kind = kinds::kSpikyBall;
  c[2].Y = 192;
  c[1].X = 64;
  c[1].Dir = left_ball_dir;
  c[2].X = 416;
  c[2].Dir = right_ball_dir;
}

}  // namespace miltea::creatures
