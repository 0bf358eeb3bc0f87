// The boot step: once after the splash, and again after a game over with no
// save file in use. It notes which save files exist, turns the splash into the
// game window over the first room, and starts the intro.
#include <cstdio>
#include <string>

#include "platform/colors.h"
#include "shell/game.h"

namespace miltea {

void Game::BootStep() {
  for (int n = 0; n < 3; ++n) {
    // A file that exists but cannot be opened for writing counts as missing.
    std::string name = "wbn" + std::to_string(n) + ".usr";
    std::FILE* f = std::fopen(name.c_str(), "r+b");
    SaveExists[n] = f != nullptr ? 1 : 0;
    if (f != nullptr) std::fclose(f);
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
  SaveSlot = 4;

  GameMode = gmIntro;
  Form1.Timer1.Set(true, 100);
}

}  // namespace miltea
