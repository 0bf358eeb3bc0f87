// The hero's picture: thrusting the sword, climbing seen from behind, or
// walking with or without a sword, from the top row of the character sheet.
// Each cell's mask lies as far to its right as the first one's.
#include "hero/play_steps.h"
#include "pictures/sheet_cells.h"

namespace miltea::hero {

void DrawHero(Game& g) {
  using namespace character_cells;
  int cell_x = kHeroWalkRight0.x;
  int width = kHeroWalkRight0.w;
  int at_x = g.HeroX;
  if (g.SwordSwing == 1) {
    cell_x = kHeroThrustRight.x + (kHeroThrustLeft.x - kHeroThrustRight.x) * g.Facing;
    width = kHeroThrustRight.w;
    at_x = g.HeroX - 14 * g.Facing;  // the blade reaches out to the left
  } else if (g.Facing == 2) {
    cell_x = kHeroClimb0.x + (kHeroClimb1.x - kHeroClimb0.x) * g.WalkFrame;
  } else {
    // With a sword or without, the walk's cells lie alike: right 0/1, left 0/1.
    const SheetCell& first = g.SwordNo == 0 ? kHeroWalkRight0 : kHeroSwordRight0;
    const int facing_step = kHeroWalkLeft0.x - kHeroWalkRight0.x;
    const int frame_step = kHeroWalkRight1.x - kHeroWalkRight0.x;
    cell_x = first.x + facing_step * g.Facing + frame_step * g.WalkFrame;
  }
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  const int mask_x = cell_x + kHeroWalkRight0.mask_x - kHeroWalkRight0.x;
  BitBlt(screen, at_x, g.HeroY, width, kHeroWalkRight0.h, sheet, mask_x, kHeroWalkRight0.mask_y, SRCAND);
  BitBlt(screen, at_x, g.HeroY, width, kHeroWalkRight0.h, sheet, cell_x, kHeroWalkRight0.y, SRCPAINT);
}

}  // namespace miltea::hero
