// Loading a saved game: from the file menu of the title, or again after a
// game over while a save file is in use. Cursor holds the file number.
#include <iostream>

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "save/older_saves.h"
#include "save/read_save_file.h"
#include "shell/game.h"
#include "shell/items.h"

namespace miltea {

namespace {

// The status strip of a loaded game: the name, the sword, the carried item
// and the keys. The hit-point gauge comes with the first tick of play.
void RedrawStrip(Game& g) {
  Canvas& screen = g.Form1.Image1;
  const Picture& sheet = g.Form2.Image3.picture;
  screen.font.size = 12;
  screen.font.color = clLime;
  g.ClearStrip();
  screen.TextOut(404, 360, Sjis(g.words().hero_name));
  screen.font.size = 10;
  screen.font.color = clAqua;
  if (g.SwordNo >= 1 && g.SwordNo <= 3) {
    BitBlt(screen.picture, 16, 328, 32, 32, sheet, 192 + 32 * g.SwordNo, 32, SRCCOPY);
    screen.TextOut(8, 362, Sjis(g.words().sword_names[g.SwordNo - 1]));
  }
  if (g.Items[items::kCarried] == items::kHerb) BitBlt(screen.picture, 288, 328, 32, 32, sheet, 192, 32, SRCCOPY);
  if (g.Items[items::kCarried] == items::kBell) BitBlt(screen.picture, 288, 328, 32, 32, sheet, 160, 32, SRCCOPY);
  for (int slot = 0; slot < items::kKeySlots; ++slot)
    if (g.Items[slot] == items::kKey) BitBlt(screen.picture, 112 + 32 * slot, 328, 32, 32, sheet, 128, 32, SRCCOPY);
}

}  // namespace

void Game::LoadGame() {
  // The file is read and checked before anything changes, so that a file
  // that went missing or was damaged since the title screen leaves the game
  // as it was.
  SaveRecord record{};
  std::string why;
  if (ReadSaveFile(*this, Cursor, &record, &why) != SaveFileState::kSound) {
    std::cerr << "miltea: the save cannot be loaded: " << why << "\n";
    if (GameMode == gmIntro) {
      // In the file menu: the line turns gray and the choice is refused.
      if (Cursor >= 0 && Cursor <= 2) SaveExists[Cursor] = 0;
      Form1.oto2->Play();
    } else {
      // After a game over: back to the title as if no file were in use.
      LoadMap();
      GameMode = gmBoot;
    }
    return;
  }

  AdoptOlderSaveFile(*this, Cursor);
  SetPlayStartValues();
  SaveSlot = Cursor;
  DecodeSaveRecord(record, *this);
  EnterRoom();
  GameMode = gmPlay;
  RedrawStrip(*this);
  if (MusicNo == 0 || MusicNo == 1) StartFieldTune(FieldTune(MusicNo));
}

}  // namespace miltea
