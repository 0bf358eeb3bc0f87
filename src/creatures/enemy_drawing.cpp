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
// The group and the row are worked out in TileCol and TileRow, as the game
// did, though the kind's row of the table already holds its first cell.
void DrawFourCellEnemy(Game& g, CreatureSlot& c, const kinds::KindInfo& kind) {
  const int base = c.Kind <= kinds::kRedCrab ? kinds::kGreenSkull : kinds::kGreyGhost;
  g.TileCol = (c.Kind - base) % 3;  // the group within the row
  g.TileRow = (c.Kind - base) / 3;  // the row
  c.Frame = 1 - c.Frame;
  const int dx = 64 * c.Dir + 32 * c.Frame;
  Sprite(g, c.X, c.Y, 32, 32, kind.picture.x + dx, kind.picture.y, kind.mask.x + dx, kind.mask.y);
}

// The winged cat closes its eyes on 3 ticks of every 10: its blink counter
// runs 0..9, and on 0, 1 and 2 an eyelid cell is laid over its eyes.
void DrawWingedCat(Game& g, CreatureSlot& c, const kinds::KindInfo& kind) {
  c.ShotLife += 1;
  if (c.ShotLife == 10) c.ShotLife = 0;
  const int dx = 48 * c.Frame + 147 * c.Dir;
  Sprite(g, c.X, c.Y, 48, 33, kind.picture.x + dx, kind.picture.y, kind.mask.x + dx, kind.mask.y);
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
  const kinds::KindInfo& kind = kinds::Of(k);
  // 0, 38, 61, 63..68 and 71..99 have no picture; for 38 nothing of the slot
  // changes from one tick to the next: not even a frame is flapped.
  // Characters and items have their own drawing.
  if (!kind.Drawn() || kinds::IsCharacter(k) || kinds::IsItem(k)) return;
  const kinds::Cell& at = kind.picture;
  const kinds::Cell& mask = kind.mask;
  switch (k) {
    case kinds::kWizard:  // the hooded figure's cells
      Sprite(*this, c.X, c.Y, 32, 32, at.x + 32 * c.Dir, at.y, mask.x + 32 * c.Dir, mask.y);
      break;
    case kinds::kWingedCat:
      DrawWingedCat(*this, c, kind);
      break;
    case kinds::kGiantFish:
      Sprite(*this, c.X, c.Y, 64, 48, at.x, at.y, mask.x, mask.y);
      break;
    case kinds::kBlueWitch:
      Sprite(*this, c.X, c.Y, 57, 41, at.x + 193 * c.Dir, at.y, mask.x + 193 * c.Dir, mask.y);
      break;
    case kinds::kRedWitch:
      Sprite(*this, c.X, c.Y, 57, 41, at.x + 65 * c.Dir, at.y, mask.x + 65 * c.Dir, mask.y);
      break;
    case kinds::kFlyingFish: {  // the teal fish's cells
      const int dx = 64 * c.Dir + 32 * c.Frame;
      Sprite(*this, c.X, c.Y, 32, 32, at.x + dx, at.y, mask.x + dx, mask.y);
      break;
    }
    case kinds::kCloudGirl: {  // the cloud, then the girl riding it in her own cells
      Sprite(*this, c.X - 16, c.Y + 22, 63, 33, at.x, at.y, mask.x, mask.y);
      const kinds::KindInfo& girl = kinds::Of(kinds::kPinkHairedGirl);
      Sprite(*this, c.X, c.Y, 32, 32, girl.picture.x + 96 * c.Dir, girl.picture.y, girl.mask.x + 96 * c.Dir,
             girl.mask.y);
      break;
    }
    default:
      if (k >= kinds::kGreenSkull && k <= kinds::kDarkBlueBlobMan) DrawFourCellEnemy(*this, c, kind);
      else Sprite(*this, c.X, c.Y, 32, 32, at.x, at.y, mask.x, mask.y);  // 57..60, the spiky ball
      break;
  }
}

}  // namespace miltea
