// The save menu: opened by touching a save point, it asks which of the three
// files to save to, over the frozen play picture, in the message panel.
//
// While the menu is open Step holds the cursor line (0..2 the files, 3 "やめる")
// and Cursor latches a move for one tick, so a held key moves every second tick.
#include <string>

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "save/save_file.h"
#include "shell/controls.h"
#include "shell/game.h"

namespace miltea {

namespace {

constexpr int kPanelX = 0, kPanelY = 256, kPanelWidth = 426, kPanelHeight = 123;
constexpr int kCursorCellX = 402, kCursorCellY = 231;
constexpr int kNoFileInUse = 4;

// The saved play area, then the panel over it: below the hero when he is in
// the upper half of the room, else above him.
void ShowMenu(Game& g) {
  BitBlt(g.Form1.Image1.picture, 0, 0, 512, 320, g.Form2.Image1.picture, 0, 0, SRCCOPY);
  int y = g.HeroY < 160 ? 181 : 16;
  BitBlt(g.Form1.Image1.picture, 43, y, kPanelWidth, kPanelHeight, g.Form2.Image4.picture, kPanelX, kPanelY,
         SRCCOPY);
  g.PresentFrame();
}

}  // namespace

void Game::OpenSaveMenu() {
  BitBlt(Form2.Image1.picture, 0, 0, 512, 320, Form1.Image1.picture, 0, 0, SRCCOPY);
  GameMode = gmSaveMenu;
  Step = SaveSlot;
  if (Step == kNoFileInUse) Step = 0;  // no file in use yet

  // The panel's interior is clear: every message and every menu clears it on closing.
  Canvas& panel = Form2.Image4;
  panel.font.color = clAqua;
  Cursor = 0;
  panel.TextOut(6, 262, Sjis(words().save_question));
  panel.font.color = clWhite;
  for (int n = 0; n < 3; ++n) panel.TextOut(26, 282 + 20 * n, Sjis(words().save_to_file[n]));
  panel.TextOut(26, 342, Sjis(words().save_cancel));
  // The cursor appears with the first menu step, one tick later.
  ShowMenu(*this);
}

void Game::SaveMenuStep() {
  if (Cursor != 0) {
    Cursor = 0;  // the tick after a move: input is not looked at
  } else if (controls::Up(*this) && Step >= 1) {
    Step -= 1;
    Form1.oto1->Play();
    Cursor = 1;
  } else if (controls::Down(*this) && Step <= 2) {
    Step += 1;
    Form1.oto1->Play();
    Cursor = 1;
  } else if (controls::Confirm(*this)) {
    if (Step == 3) {
      ClearPanel();
      Form1.oto2->Play();
    } else {
      SaveSlot = Step;
      Form1.oto4->Play();
      // A save that fails is not shown to the player: the writer has told
      // why on stderr, and play goes on as after a save.
      std::string why;
      WriteSaveFile(*this, Step, &why);
      ClearPanel();
    }
    // The next play tick repaints the whole picture.
    GameMode = gmPlay;
    return;
  }

  Form2.Image4.BrushColor = clOlive;
  Form2.Image4.FillRect(4, 282, 25, 360);
  BitBlt(Form2.Image4.picture, 8, 284 + 20 * Step, 16, 16, Form2.Image4.picture, kCursorCellX, kCursorCellY,
         SRCCOPY);
  ShowMenu(*this);
}

}  // namespace miltea
