// The characters and the items lying on the floor: one 32x32 picture each,
// drawn through its mask from the character sheet at the slot's X, Y. The
// characters of the row at y 64 have their masks 415 pixels to the right,
// all the others 416.
#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea {

namespace {

void DrawCell(Game& g, const CreatureSlot& c, int cell_x, int cell_y, int mask_x, int mask_y) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, c.X, c.Y, 32, 32, sheet, mask_x, mask_y, SRCAND);
  BitBlt(screen, c.X, c.Y, 32, 32, sheet, cell_x, cell_y, SRCPAINT);
}

}  // namespace

// Characters 1..24. The ending also calls this for its figures; anything that
// is not a character (possible only there) is left undrawn rather than taken
// from cells past the characters' rows.
void Game::DrawCreature() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (c.Kind < 1 || c.Kind > 24) return;
  if (c.Kind < 13) {
    int x = (c.Kind - 1) * 32;
    DrawCell(*this, c, x, 64, x + 415, 64);
  } else {
    int x = (c.Kind - 13) * 32;
    DrawCell(*this, c, x, 96, x + 416, 96);
  }
}

// The key, the bell and the herb (25..27) and the bread (100).
void Game::DrawCreatureExtra() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (c.Kind >= 25 && c.Kind <= 27) {
    int x = (c.Kind - 25) * 32;
    DrawCell(*this, c, x, 32, x + 416, 32);
  } else if (c.Kind == kinds::kBread) {
    DrawCell(*this, c, 96, 32, 512, 32);
  }
}

}  // namespace miltea
