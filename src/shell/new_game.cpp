// The start of play: "はじめから" from the title menu.
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "shell/game.h"

namespace miltea {

// SaveSlot and Cursor are left alone: a new game keeps the kNoSaveSlot set by BootStep, and
// LoadGame finds its file number in Cursor.
void Game::SetPlayStartValues() {
  Step = ScratchA = ScratchB = TileCol = Cur = 0;
  NextShot = StoryStage = HurtTimer = SwordNo = 0;
  Facing = WalkFrame = SwordSwing = 0;
  RoomX = RoomY = 0;
  MusicNo = 1;
  JumpState = 1;
  HeroHP = kFullHeroHP;
  HeroX = 208;
  HeroY = 128;
  HeroShots.fill(HeroShot{});
}

void Game::NewGame() {
  Items.fill(0);
  ClearStrip();
  SetPlayStartValues();
  Cursor = 0;
  // The room is passed in RoomX and RoomY, so the start values come first.
  EnterRoom();
  Form1.Image1.font.size = 12;
  Form1.Image1.font.color = clLime;
  constexpr SheetCell gauge = character_cells::kGaugeFull;
  BitBlt(Form1.Image1.picture, 397, 334, gauge.w, gauge.h, Form2.Image3.picture, gauge.x, gauge.y, SRCCOPY);
  Form1.Image1.TextOut(404, 360, Sjis(words().hero_name));
  // bgm2 is the tune for the MusicNo 1 set above.
  StartFieldTune(*Form1.bgm2);
}

}  // namespace miltea
