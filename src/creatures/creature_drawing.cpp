// The characters and the items lying on the floor: one 32x32 picture each,
// drawn through its mask from the character sheet at the slot's X, Y, in the
// kind's own cell from the table of kinds.
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "shell/game.h"

namespace miltea {

// Characters 1..24. The ending also calls this for its figures; anything that
// is not a character (possible only there) is left undrawn rather than taken
// from cells past the characters' rows.
void Game::DrawCreature() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (kinds::IsCharacter(c.Kind)) creatures::KindSprite(*this, c.X, c.Y, kinds::Of(c.Kind));
}

// The key, the bell and the herb (25..27) and the bread (100).
void Game::DrawCreatureExtra() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  const CreatureSlot& c = Creatures[Cur];
  if (kinds::IsItem(c.Kind)) creatures::KindSprite(*this, c.X, c.Y, kinds::Of(c.Kind));
}

}  // namespace miltea
