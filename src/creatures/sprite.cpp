#include "creatures/sprite.h"

namespace miltea::creatures {

void Sprite(Game& g, int x, int y, int w, int h, int cell_x, int cell_y, int mask_x, int mask_y) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, x, y, w, h, sheet, mask_x, mask_y, SRCAND);
  BitBlt(screen, x, y, w, h, sheet, cell_x, cell_y, SRCPAINT);
}

void KindSprite(Game& g, int x, int y, int w, int h, const kinds::KindInfo& kind, int dx) {
  Sprite(g, x, y, w, h, kind.picture.x + dx, kind.picture.y, kind.mask.x + dx, kind.mask.y);
}

}  // namespace miltea::creatures
