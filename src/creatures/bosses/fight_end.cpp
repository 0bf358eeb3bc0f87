/*
 * The closing steps that the fights share; each fight's beaten function calls those it needs, in
 * its own order.
 */
#include "creatures/bosses/fight_end.h"

#include "creatures/kinds.h"
#include "world/tile_codes.h"

namespace miltea::bosses {

void EmptySlots(Game& g, int first) {
  for (int s = first; s < kCreatureSlots; ++s) {
    g.Creatures[s].Kind = kinds::kEmpty;
    g.Creatures[s].ShotKind = 0;
  }
}

void OpenDoorway(Game& g, int col, int row) {
  g.TileLayer.Set(g.RoomX, g.RoomY, col, row, kDoorway);
  // The layer alone would not change the painted background; (14, 1) is painted at pixel (448,
  // 32).
  BitBlt(g.Form2.Image2.picture, 32 * col, 32 * row, 32, 32, g.Form2.Image4.picture, TileSheetX(kDoorway),
         TileSheetY(kDoorway), SRCCOPY);
}

void BackToFieldMusic(Game& g) {
  g.MusicSwitched = 1;
  g.MusicNo = 0;
  g.StopFieldTune(*g.Form1.bgm3);
  g.StartFieldTune(*g.Form1.bgm1);
}

}  // namespace miltea::bosses
