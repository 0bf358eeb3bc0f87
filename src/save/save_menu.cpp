// The save menu: opened by touching a save point, it asks which of the three
// files to save to, over the frozen play picture, in the message panel.
//
// While the menu is open Step holds the cursor line (0..2 the files, 3 "やめる")
// and Cursor latches a move for one tick, so a held key moves every second tick.
#include <string>

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "save/write_save_file.h"
#include "shell/controls.h"
#include "shell/game.h"

namespace miltea {

namespace {

constexpr SheetCell kPanel = tile_cells::kMessagePanel;
constexpr int kPanelX = kPanel.x, kPanelY = kPanel.y, kPanelWidth = kPanel.w, kPanelHeight = kPanel.h;
constexpr int kCursorCellX = tile_cells::kCursorOlive.x, kCursorCellY = tile_cells::kCursorOlive.y;

// The saved play area, then the panel over it: below the hero when he is in
// the upper half of the room, else above him.
void ShowMenu(Game& g) {
  BitBlt(g.Form1.Image1.picture, 0, 0, 512, 320, g.Form2.Image1.picture, 0, 0, SRCCOPY);
  int y = g.HeroY < 160 ? 181 : 16;
  BitBlt(g.Form1.Image1.picture, 43, y, kPanelWidth, kPanelHeight, g.Form2.Image4.picture, kPanelX, kPanelY,
         SRCCOPY);
  g.PresentFrame();
}

// The cursor column of the panel redrawn with the cursor on line Step.
void ShowCursorAndMenu(Game& g) {
  g.Form2.Image4.BrushColor = clOlive;
  g.Form2.Image4.FillRect(4, 282, 25, 360);
  BitBlt(g.Form2.Image4.picture, 8, 284 + 20 * g.Step, 16, 16, g.Form2.Image4.picture, kCursorCellX, kCursorCellY,
         SRCCOPY);
  ShowMenu(g);
}

// "ファイルＮにセーブできませんでした。" in place of the question.
void ShowSaveFailed(Game& g, int file) {
  Canvas& panel = g.Form2.Image4;
  panel.BrushColor = clOlive;
  panel.FillRect(4, 259, 422, 282);
  panel.font.color = clAqua;
  panel.TextOut(6, 262, Sjis(g.words().save_failed[file]));
}

}  // namespace

void Game::OpenSaveMenu() {
  BitBlt(Form2.Image1.picture, 0, 0, 512, 320, Form1.Image1.picture, 0, 0, SRCCOPY);
  GameMode = gmSaveMenu;
  Step = SaveSlot;
  if (Step == kNoSaveSlot) Step = 0;  // no file in use yet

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
      std::string why;
      const bool written = WriteSaveFile(*this, Step, &why);
      if (OnSaveTried) OnSaveTried(Step, written, why);
      if (!written) {
        // The file was not written (the writer told why on stderr): the
        // player hears the refusal, reads it where the question was, and
        // stays in the menu to choose another file or "やめる"; the file in
        // use stays the one that holds the game.
        Form1.oto2->Play();
        ShowSaveFailed(*this, Step);
        Cursor = 1;
        ShowCursorAndMenu(*this);
        return;
      }
      SaveSlot = Step;
      Form1.oto4->Play();
      ClearPanel();
    }
    // The next play tick repaints the whole picture.
    GameMode = gmPlay;
    return;
  }

  ShowCursorAndMenu(*this);
}

}  // namespace miltea
