// The intro: over the backdrop of the first forest room, ミモ君 walks in,
// a strange little creature crosses his path and floats up out of sight,
// and he runs after it, up and away. Then the title menu and the file menu.
//
// Step counts the intro's frames, 1..178, and is then held at 178 while the
// title menu is shown and at 189 while the file menu is shown (each tick adds
// one and the menu puts it back). TileRow latches the confirm key.
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "shell/intro_menus.h"

namespace miltea {

namespace {

// Caption n of the intro, in the status strip.
void Caption(Game& g, int n) { g.Form1.Image1.TextOut(16, 336, Sjis(g.words().intro_captions[n])); }

// A cell of the character sheet, or the one dx pixels to its right: its mask
// ANDed, then its colour ORed.
void DrawSprite(Game& g, int x, int y, const SheetCell& cell, int dx) {
  Picture& screen = g.Form1.Image1.picture;
  const Picture& sheet = g.Form2.Image3.picture;
  BitBlt(screen, x, y, cell.w, cell.h, sheet, cell.mask_x + dx, cell.mask_y, SRCAND);
  BitBlt(screen, x, y, cell.w, cell.h, sheet, cell.x + dx, cell.y, SRCPAINT);
}

// One frame of the scene; Step is the frame number.
void PlayScene(Game& g) {
  const int s = g.Step;
  if (s >= 1 && s <= 39) {
    g.Cursor = 1 - g.Cursor;  // the hero walks in from the left, to x 124
    g.HeroX += 4;
  } else if (s >= 40 && s <= 59) {
    g.Form1.Image1.PenColor = clBlack;
    g.Form1.Image1.BrushColor = clBlack;
    g.Form1.Image1.font.color = clWhite;
    g.Form1.Image1.font.size = 16;
    Caption(g, 0);  // "ぼく、ミモ君。６歳。"
  } else if (s >= 60 && s <= 79) {
    g.ClearStrip();
    Caption(g, 1);  // "今日は森に遊びにきたんだ。"
  } else if (s >= 80 && s <= 109) {
    g.ClearStrip();
    g.ScratchA = 1 - g.ScratchA;  // the creature walks in from the right, to x 272
    g.ScratchB -= 8;
  } else if (s >= 110 && s <= 129) {
    g.ClearStrip();
    Caption(g, 2);  // "変な生き物がいるぞ！！"
  } else if (s >= 130 && s <= 134) {
    g.ClearStrip();
    g.Cur -= 8;  // the creature rises to y 216
  } else if (s >= 135 && s <= 153) {
    g.ScratchB = 512;  // the creature is gone
    g.ClearStrip();
    Caption(g, 3);  // "よし、追っかけよう！！"
    g.HeroX += 8;  // the hero runs after it, to x 276
  } else if (s >= 154 && s <= 158) {
    g.ClearStrip();
    g.HeroY -= 8;  // and rises to y 216
  } else if (s >= 159 && s <= 178) {
    g.HeroX = 512;  // the hero is gone
    g.ClearStrip();
    g.Cursor = 0;
    Caption(g, 4);  // "うわあぁぁぁぁ！！？"
  } else if (s == 179) {
    ShowTitleMenu(g);
    g.Step = 178;
  } else if (s == 190) {
    ShowFileMenu(g);
    g.Step = 189;
  }
}

}  // namespace

void Game::IntroStep() {
  Step += 1;
  BitBlt(Form1.Image1.picture, 0, 0, 512, 320, Form2.Image2.picture, 0, 0, SRCCOPY);
  // The title logo with its shadow: the mask twice, offset, then the colours.
  const Picture& tiles = Form2.Image4.picture;
  constexpr SheetCell logo = tile_cells::kTitleLogo;
  BitBlt(Form1.Image1.picture, 50, 50, logo.w, logo.h, tiles, logo.mask_x, logo.mask_y, SRCAND);
  BitBlt(Form1.Image1.picture, 54, 54, logo.w, logo.h, tiles, logo.mask_x, logo.mask_y, SRCAND);
  BitBlt(Form1.Image1.picture, 50, 50, logo.w, logo.h, tiles, logo.x, logo.y, SRCPAINT);

  PlayScene(*this);

  if (Step < 178) {
    using namespace character_cells;
    DrawSprite(*this, HeroX, HeroY, kHeroWalkRight0, (kHeroWalkRight1.x - kHeroWalkRight0.x) * Cursor);
    DrawSprite(*this, ScratchB, Cur, kCatChildBrown0, (kCatChildBrown1.x - kCatChildBrown0.x) * ScratchA);
  }
  PresentFrame();

  bool confirm = controls::Confirm(*this);
  if (controls::Proceed(*this) && Step < 178) {
    // Skip the intro: the title menu from the next tick on.
    Step = 178;
    TileRow = 1;
    Cursor = 0;
  } else if (controls::Back(*this) && Step == 189) {
    // Back from the file menu to the title menu, on "はじめから".
    Form1.oto2->Play();
    Step = 178;
    Cursor = 0;
    TileCol = 0;
  } else if (!confirm) {
    TileRow = 0;
  } else if (TileRow != 0) {
    TileRow = 0;  // held since it last fired: this tick it rests
  } else {
    TileRow = 1;
    if (TileCol == 0 && Step == 178) {
      GameMode = gmPlay;
      NewGame();
    } else if (TileCol == 1 && Step == 178) {
      Step = 189;  // the file menu from the next tick on
      Cursor = 0;
      Cur = 0;
    } else if (Step == 189) {
      if (Cursor >= 0 && Cursor <= 2 && SaveExists[Cursor] == 1) LoadGame();  // Cursor: the file
      else Form1.oto2->Play();
    }
  }
}

}  // namespace miltea
