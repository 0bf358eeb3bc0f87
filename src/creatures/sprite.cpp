/*
 * Blits cells of the Form2.Image3 sheet onto the Form1.Image1 picture; KindSprite goes through
 * Sprite.
 */
#include "creatures/sprite.h"

namespace miltea::creatures {

void Sprite(Game& g, int x, int y, const SheetCell& cell, int dx) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  // The mask goes first: the OR shows true colours only over pixels already cleared to black.
  BitBlt(screen, x, y, cell.w, cell.h, sheet, cell.mask_x + dx, cell.mask_y, SRCAND);
  BitBlt(screen, x, y, cell.w, cell.h, sheet, cell.x + dx, cell.y, SRCPAINT);
}

void KindSprite(Game& g, int x, int y, const kinds::KindInfo& kind, int dx) {
  Sprite(g, x, y, kind.cell, dx);
}

}  // namespace miltea::creatures
