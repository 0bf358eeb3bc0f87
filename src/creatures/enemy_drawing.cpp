// The last step of an enemy's or a boss's tick: its picture, drawn through its
// mask from the character sheet with the columns as the behaviour left them.
// The enemies of the four-cell rows flap their two frames here, and the
// winged cat counts its blinks; nothing here moves a creature.
#include "creatures/kinds.h"
#include "shell/game.h"

namespace miltea {

namespace {

// The mask cell with AND, then the colour cell with OR, at (x, y).
void Sprite(Game& g, int x, int y, int w, int h, int cell_x, int cell_y, int mask_x, int mask_y) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, x, y, w, h, sheet, mask_x, mask_y, SRCAND);
  BitBlt(screen, x, y, w, h, sheet, cell_x, cell_y, SRCPAINT);
}

// Rows y 128..224 (kinds 33..44) and y 256..352 (kinds 45..56) each hold
// three creatures, four cells apiece: left 0/1, then right 0/1. The frogs'
// groups read crouch left, leap left, leap right, crouch right, so the Frame
// their hop leaves picks the crouch on the ground and the leap in the air.
void DrawFourCellEnemy(Game& g, CreatureSlot& c) {
  const int base = c.Kind <= 44 ? 33 : 45;
  g.TileCol = (c.Kind - base) % 3;  // the group within the row
  g.TileRow = (c.Kind - base) / 3;  // the row
  c.Frame = 1 - c.Frame;
  const int cell_x = 128 * g.TileCol + 64 * c.Dir + 32 * c.Frame;
  const int cell_y = (c.Kind <= 44 ? 128 : 256) + 32 * g.TileRow;
  Sprite(g, c.X, c.Y, 32, 32, cell_x, cell_y, cell_x + 416, cell_y);
}

// The winged cat closes its eyes on 3 ticks of every 10: its blink counter
// runs 0..9, and on 0, 1 and 2 an eyelid cell is laid over its eyes.
void DrawWingedCat(Game& g, CreatureSlot& c) {
  c.ShotLife += 1;
  if (c.ShotLife == 10) c.ShotLife = 0;
  const int cell_x = 48 * c.Frame + 147 * c.Dir;
  Sprite(g, c.X, c.Y, 48, 33, cell_x, 384, cell_x + 416, 384);
  if (c.ShotLife < 0 || c.ShotLife > 2) return;
  const bool shut = c.ShotLife == 1;
  int lid_x = 0;
  int at_x = 0;
  if (c.Dir == 0) {
    lid_x = shut ? 308 : 294;
    at_x = c.X + 22;
  } else {
    lid_x = shut ? 322 : 336;
    at_x = c.X + 11;
  }
  BitBlt(g.Form1.Image1.picture, at_x, c.Y + 8, 12, 7, g.Form2.Image3.picture, lid_x, 392,
         SRCCOPY);
}

}  // namespace

void Game::DrawEnemy() {
  if (Cur < 0 || Cur >= kCreatureSlots) return;
  CreatureSlot& c = Creatures[Cur];
  const int k = c.Kind;
  if (k == kinds::kNothing) {
    // No creature stands in its place in the row, and nothing of the slot
    // changes from one tick to the next: not even a frame is flapped.
  } else if (k >= 33 && k <= 56) {
    DrawFourCellEnemy(*this, c);
  } else if (k >= 57 && k <= 60) {
    Sprite(*this, c.X, c.Y, 32, 32, 256 + 32 * (k - 57), 160, 672 + 32 * (k - 57), 160);
  } else if (k == 28) {  // the wizard, in the hooded figure's cells
    Sprite(*this, c.X, c.Y, 32, 32, 320 + 32 * c.Dir, 96, 736 + 32 * c.Dir, 96);
  } else if (k == 29) {
    DrawWingedCat(*this, c);
  } else if (k == 30) {
    Sprite(*this, c.X, c.Y, 64, 48, 0, 458, 416, 458);
  } else if (k == 31) {
    Sprite(*this, c.X, c.Y, 57, 41, 3 + 193 * c.Dir, 417, 419 + 193 * c.Dir, 417);
  } else if (k == 32) {
    Sprite(*this, c.X, c.Y, 57, 41, 67 + 65 * c.Dir, 417, 483 + 65 * c.Dir, 417);
  } else if (k == 62) {  // the teal fish's cells
    const int dx = 64 * c.Dir + 32 * c.Frame;
    Sprite(*this, c.X, c.Y, 32, 32, 128 + dx, 160, 544 + dx, 160);
  } else if (k == 69) {
    Sprite(*this, c.X, c.Y, 32, 32, 205, 465, 615, 468);
  } else if (k == 70) {  // the cloud, then the girl riding it
    Sprite(*this, c.X - 16, c.Y + 22, 63, 33, 71, 469, 487, 469);
    Sprite(*this, c.X, c.Y, 32, 32, 128 + 96 * c.Dir, 64, 543 + 96 * c.Dir, 64);
  }
  // 0, 38, 61, 63..68 and 71..99 have no picture.
}

}  // namespace miltea
