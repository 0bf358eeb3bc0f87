// Loading a saved game: from the file menu of the title, or again after a
// game over while a save file is in use. Cursor holds the file number.
#include <iostream>

#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "pictures/sheet_cells.h"
#include "save/older_saves.h"
#include "save/read_save_file.h"
#include "shell/game.h"
#include "shell/items.h"

namespace miltea {

namespace {

// The strip's icons are opaque cells of the character sheet.
void DrawIcon(Game& g, const SheetCell& icon, int x) {
  BitBlt(g.Form1.Image1.picture, x, 328, icon.w, icon.h, g.Form2.Image3.picture, icon.x, icon.y, SRCCOPY);
}

// The status strip of a loaded game: the name, the sword, the carried item
// and the keys. The hit-point gauge comes with the first tick of play.
void RedrawStrip(Game& g) {
  using namespace character_cells;
  Canvas& screen = g.Form1.Image1;
  screen.font.size = 12;
  screen.font.color = clLime;
  g.ClearStrip();
  screen.TextOut(404, 360, Sjis(g.words().hero_name));
  screen.font.size = 10;
  screen.font.color = clAqua;
  if (g.SwordNo >= 1 && g.SwordNo <= 3) {
    // The three swords' icons lie side by side, Earth, Fire, Light.
    SheetCell sword = kIconSwordEarth;
    sword.x += (kIconSwordFire.x - kIconSwordEarth.x) * (g.SwordNo - 1);
    DrawIcon(g, sword, 16);
    screen.TextOut(8, 362, Sjis(g.words().sword_names[g.SwordNo - 1]));
  }
  if (g.Items[items::kCarried] == items::kHerb) DrawIcon(g, kIconHerb, 288);
  if (g.Items[items::kCarried] == items::kBell) DrawIcon(g, kIconBell, 288);
  for (int slot = 0; slot < items::kKeySlots; ++slot)
    if (g.Items[slot] == items::kKey) DrawIcon(g, kIconKey, 112 + 32 * slot);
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
      // After a game over: back to the title as if no file were in use
      // (see doc/FIDELITY.md).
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
