// The notice of an item handed over at the end of a conversation: its name
// (already in LineBuffer) and "を手に入れた。" on one line of the message
// panel, dismissed like the last page of a message. MsgNo 8 has no follow-up,
// so the press that dismisses it goes back to play.
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"

namespace miltea {

void Game::ShowItemGet() {
  MsgNo = 8;
  Form1.oto1->Stop();
  Form1.oto4->Play();
  Canvas& panel = Form2.Image4;
  panel.font.color = clWhite;
  panel.TextOut(6, 262, Sjis(words().item_get_before) + LineBuffer + Sjis(words().item_get_after));
  TileRow = 2;
  constexpr SheetCell end = tile_cells::kMarkerEnd, message = tile_cells::kMessagePanel;
  BitBlt(panel.picture, 204, 363, end.w, end.h, panel.picture, end.x, end.y, SRCCOPY);
  BitBlt(Form1.Image1.picture, 0, 0, 512, 320, Form2.Image1.picture, 0, 0, SRCCOPY);
  BitBlt(Form1.Image1.picture, 43, HeroY >= 160 ? 16 : 181, message.w, message.h, panel.picture, message.x, message.y,
         SRCCOPY);
  PresentFrame();
}

}  // namespace miltea
