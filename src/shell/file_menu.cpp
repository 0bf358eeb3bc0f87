/*
 * Redraws the whole menu in the strip on each call and lets the cursor keys change Cursor;
 * IntroStep then presents the picture and acts on the confirm or back key.
 */
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/intro_menus.h"

namespace miltea {

void ShowFileMenu(Game& g) {
  Canvas& screen = g.Form1.Image1;
  screen.font.size = 12;
  g.ClearStrip();
  for (int n = 0; n < 3; ++n) {
    // Gray is only the look: IntroStep tests SaveExists again on confirm.
    screen.font.color = g.SaveExists[n] == 1 ? clWhite : clGray;
    screen.TextOut(200, 324 + 18 * n, Sjis(g.words().start_from_file[n]));
  }
  screen.font.color = clWhite;

  // Cur latches a move for one tick, so a held key moves every second tick.
  if (controls::Up(g) && g.Cursor > 0 && g.Cur == 0) {
    g.Cursor -= 1;
    g.Form1.oto1->Play();
    g.Cur = 1;
  } else if (controls::Down(g) && g.Cursor < 2 && g.Cur == 0) {
    g.Cursor += 1;
    g.Form1.oto1->Play();
    g.Cur = 1;
  } else {
    g.Cur = 0;
  }

  screen.FillRect(180, 321, 199, 384);
  constexpr SheetCell cursor = tile_cells::kCursorBlack;
  BitBlt(screen.picture, 183, 322 + 18 * g.Cursor, cursor.w, cursor.h, g.Form2.Image4.picture, cursor.x, cursor.y,
         SRCCOPY);
}

}  // namespace miltea
