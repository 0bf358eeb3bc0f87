// The hero's picture: thrusting the sword, climbing seen from behind, or
// walking with or without a sword, from the top row of the character sheet.
// Each cell's mask lies 416 pixels to its right.
#include "hero/play_steps.h"

namespace miltea::hero {

void DrawHero(Game& g) {
  int cell_x = 0;
  int width = 32;
  int at_x = g.HeroX;
  if (g.SwordSwing == 1) {
    cell_x = 320 + 46 * g.Facing;
    width = 46;
    at_x = g.HeroX - 14 * g.Facing;  // the blade reaches out to the left
  } else if (g.Facing == 2) {
    cell_x = 256 + 32 * g.WalkFrame;
  } else if (g.SwordNo == 0) {
    cell_x = 64 * g.Facing + 32 * g.WalkFrame;
  } else {
    cell_x = 128 + 64 * g.Facing + 32 * g.WalkFrame;
  }
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, at_x, g.HeroY, width, 32, sheet, cell_x + 416, 0, SRCAND);
  BitBlt(screen, at_x, g.HeroY, width, 32, sheet, cell_x, 0, SRCPAINT);
}

}  // namespace miltea::hero
