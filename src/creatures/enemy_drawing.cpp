// The last step of an enemy's or a boss's tick: its picture, drawn through its
// mask from the character sheet with the columns as the behaviour left them.
// The enemies of the four-cell rows flap their two frames here; nothing here
// moves a creature. The bosses and the creatures of their fights are drawn by
// their fights' own files (the winged cat counts its blinks there).
#include "creatures/bosses/cloud_girl.h"
#include "creatures/bosses/giant_fish.h"
#include "creatures/bosses/winged_cat.h"
#include "creatures/bosses/witches.h"
#include "creatures/bosses/wizard.h"
#include "creatures/kinds.h"
#include "creatures/sprite.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"

namespace miltea {

namespace {

// Rows y 128..224 (kinds 33..44) and y 256..352 (kinds 45..56) each hold
// three creatures, four cells apiece: left 0/1, then right 0/1. The frogs'
// groups read crouch left, leap left, leap right, crouch right, so the Frame
// their hop leaves picks the crouch on the ground and the leap in the air.
// The group and the row are worked out in TileCol and TileRow, as the game
// did, though the kind's row of the table already holds its first cell. Every
// group lies as the green skulls' does.
void DrawFourCellEnemy(Game& g, CreatureSlot& c, const kinds::KindInfo& kind) {
  const int base = c.Kind <= kinds::kRedCrab ? kinds::kGreenSkull : kinds::kGreyGhost;
  g.TileCol = (c.Kind - base) % 3;  // the group within the row
  g.TileRow = (c.Kind - base) / 3;  // the row
  c.Frame = 1 - c.Frame;
  using namespace character_cells;
  const int facing_step = kSkullGreenRight0.x - kSkullGreenLeft0.x;
  const int frame_step = kSkullGreenLeft1.x - kSkullGreenLeft0.x;
  creatures::KindSprite(g, c.X, c.Y, kind, facing_step * c.Dir + frame_step * c.Frame);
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
  switch (k) {
    case kinds::kWizard: bosses::DrawWizard(*this, c); break;
    case kinds::kWingedCat: bosses::DrawWingedCat(*this, c); break;
    case kinds::kGiantFish: bosses::DrawGiantFish(*this, c); break;
    case kinds::kBlueWitch:
    case kinds::kRedWitch: bosses::DrawWitch(*this, c); break;
    case kinds::kFlyingFish: bosses::DrawFlyingFish(*this, c); break;
    case kinds::kCloudGirl: bosses::DrawCloudGirl(*this, c); break;
    default:
      if (k >= kinds::kGreenSkull && k <= kinds::kDarkBlueBlobMan) DrawFourCellEnemy(*this, c, kind);
      else creatures::KindSprite(*this, c.X, c.Y, kind);  // 57..60, the spiky ball
      break;
  }
}

}  // namespace miltea
