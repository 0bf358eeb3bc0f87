// The boot step: once after the splash, and again after a game over with no
// save file in use. It notes which save files exist, turns the splash into the
// game window over the first room, and starts the intro.
#include <iostream>
#include <string>

#include "gfx/colors.h"
#include "save/read_save_file.h"
#include "shell/game.h"

namespace miltea {

void Game::BootStep() {
  for (int n = 0; n < 3; ++n) {
    // A file that cannot be opened for writing, or whose record is damaged,
    // counts as missing: its line of the file menu is gray.
    SaveRecord record{};
    std::string why;
    SaveFileState state = ReadSaveFile(*this, n, &record, &why);
    SaveExists[n] = state == SaveFileState::kSound ? 1 : 0;
    if (state == SaveFileState::kRefused) std::cerr << "miltea: save file shown as missing: " << why << "\n";
  }

  RoomX = 0;
  RoomY = 1;
  EnterRoom();

  Form1.Timer1.Set(false, Form1.Timer1.Interval);
  platform_.ShowGameWindow();

  Form1.Image1 = Canvas(Picture(512, 384), &platform_.Text());
  Form1.Image1.PenColor = clBlack;
  Form1.Image1.BrushColor = clBlack;
  ClearStrip();
  BitBlt(Form1.Image1.picture, 0, 0, 512, 320, Form2.Image2.picture, 0, 0, SRCCOPY);
  PresentFrame();

  Step = 0;
  Cursor = 0;
  ScratchA = 0;
  ScratchB = 512;
  Cur = 256;
  HeroX = -32;
  HeroY = 256;
  TileCol = 0;
  TileRow = 0;
  SaveSlot = kNoSaveSlot;

  GameMode = gmIntro;
  Form1.Timer1.Set(true, 100);
}

}  // namespace miltea
