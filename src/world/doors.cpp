// TileAction: a key was just spent on the locked door in front of the hero.
// The door opens for good: its cell takes the tile an opened door of its
// colour leaves behind, the room background is patched, and the registry
// remembers the door as open for later visits and for saved games.
#include "shell/game.h"
#include "world/tile_codes.h"

namespace miltea {

void Game::TileAction() {
  // The cell the hero walked into: his own column when facing left, the next
  // one when facing right (Step, Cursor: his tile at the start of the tick).
  if (Facing == 1) TileCol = Step;
  else if (Facing == 0) TileCol = Step + 1;
  else return;
  TileRow = Cursor;

  int t = TileLayer.At(RoomX, RoomY, TileCol, TileRow);
  if (IsDoorCode(t)) {
    t = OpenedDoorCode(t);
    TileLayer.Set(RoomX, RoomY, TileCol, TileRow, static_cast<std::uint8_t>(t));
  }
  BitBlt(Form2.Image2.picture, 32 * TileCol, 32 * TileRow, 32, 32, Form2.Image4.picture, TileSheetX(t),
         TileSheetY(t), SRCCOPY);

  for (int j = 0; j < kSpecialTiles; ++j) {
    const SpecialTile& e = SpecialTiles[j];
    if (e.RoomX == RoomX && e.RoomY == RoomY && e.Col == TileCol && e.Row == TileRow) {
      SpecialState[j] = 0;
      return;
    }
  }
}

}  // namespace miltea
