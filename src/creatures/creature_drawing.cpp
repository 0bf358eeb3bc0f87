// The characters and the items lying on the floor: one 32x32 picture each,
// drawn through its mask from the character sheet at the slot's X, Y. The
// characters of the row at y 64 have their masks 415 pixels to the right,
// all the others 416.
#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea {

namespace {

// The kind's own cells, from the table of kinds.
void DrawCell(Game& g, const CreatureSlot& c) {
  const kinds::KindInfo& kind = kinds::Of(c.Kind);
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, c.X, c.Y, 32, 32, sheet, kind.mask.x, kind.mask.y, SRCAND);
  BitBlt(screen, c.X, c.Y, 32, 32, sheet, kind.picture.x, kind.picture.y, SRCPAINT);
}

}  // namespace

// Characters 1..24. The ending also calls this for its figures; anything that
// is not a character (possible only there) is left undrawn rather than taken
// from cells past the characters' rows.
void Game::DrawCreature() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (kinds::IsCharacter(c.Kind)) DrawCell(*this, c);
}

// The key, the bell and the herb (25..27) and the bread (100).
void Game::DrawCreatureExtra() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (kinds::IsItem(c.Kind)) DrawCell(*this, c);
}

}  // namespace miltea
