/*
 * Draws the title's two choices below the play area, lets up and down move Cursor between 0 and 1
 * with a sound, then redraws the pointer beside the chosen line.
 */
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/intro_menus.h"

namespace miltea {

void ShowTitleMenu(Game& g) {
  Canvas& screen = g.Form1.Image1;
  screen.PenColor = clBlack;
  screen.BrushColor = clBlack;
  screen.font.color = clWhite;
  screen.font.size = 16;
  g.ClearStrip();
  screen.TextOut(200, 332, Sjis(g.words().new_game));
  screen.TextOut(200, 352, Sjis(g.words().continue_game));

  // No latch: with two lines a held key simply stays at the end.
  if (controls::Up(g) && g.Cursor >= 1) {
    g.Cursor -= 1;
    g.Form1.oto1->Play();
    g.TileCol = 0;
  } else if (controls::Down(g) && g.Cursor < 1) {
    g.Cursor += 1;
    g.TileCol = 1;
    g.Form1.oto1->Play();
  }

  // The black brush covers both pointer places, y 334 for Cursor 0 and 334 + 20 = 354 for Cursor
  // 1, whichever way it moved.
  screen.FillRect(180, 321, 199, 384);
  constexpr SheetCell cursor = tile_cells::kCursorBlack;
  BitBlt(screen.picture, 184, 334 + 20 * g.Cursor, cursor.w, cursor.h, g.Form2.Image4.picture, cursor.x, cursor.y,
         SRCCOPY);
}

}  // namespace miltea
