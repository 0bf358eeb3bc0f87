// The main loop: one mode step per tick, chosen by GameMode, and the three
// small waiting modes (a message on screen, the pause, the game over).
#include "gfx/colors.h"
#include "pictures/sheet_cells.h"
#include "shell/controls.h"
#include "gfx/shift_jis.h"
#include "shell/game.h"
#include "story/message_numbers.h"
#include "story/stages.h"

namespace miltea {

void Game::Timer1Timer() {
  // The order of the tests is the game's own; any other value does nothing.
  if (GameMode == gmBoot) BootStep();
  else if (GameMode == gmIntro) IntroStep();
  else if (GameMode == gmPlay) PlayTick();
  else if (GameMode == gmEnding) PlayEnding();
  else if (GameMode == gmGameOver) GameOverWait();
  else if (GameMode == gmPaused) PauseWait();
  else if (GameMode == gmSaveMenu) SaveMenuStep();
  else if (GameMode == gmDialogue) DialogueWait();
}

// A message page is on screen. TileRow says how it ended (1: more pages,
// 2: the message is over); Step latches the advance key so that holding it
// turns one page only.
void Game::DialogueWait() {
  if (!controls::NextPage(*this)) {
    Step = 0;
    return;
  }
  if (Step != 0) return;
  Step = 1;

  if (TileRow == 1) {
    ClearPanel();
    ShowDialogue();
  } else if (TileRow == 2) {
    ClearPanel();
    Form1.Image1.font.size = 10;
    Form1.Image1.font.color = clAqua;
    if (MsgNo >= messages::kFirstEnding) {
      Form1.oto1->Play();
      GameMode = gmEnding;  // the ending's own messages come back to it
    } else if (MsgNo == messages::kKnightGivesEarthSword) {
      SwordHandOver(1, stages::kEarthSwordGiven, character_cells::kIconSwordEarth);
    } else if (MsgNo == messages::kWizardGivesFireSword) {
      SwordHandOver(2, stages::kFireSwordGiven, character_cells::kIconSwordFire);
    } else if (MsgNo == messages::kShrineGivesLightSword) {
      SwordHandOver(3, stages::kLightSwordGiven, character_cells::kIconSwordLight);
    } else {
      GameMode = gmPlay;
      Form1.oto1->Play();
    }
  }
}

// The end of the message that gives a sword: the sword goes into the strip and
// the item notice follows; that notice's message number (8) leads back to play.
// The strip text's trailing blanks wipe the end of a longer name already there.
void Game::SwordHandOver(std::int32_t sword, std::int32_t stage, const SheetCell& icon) {
  LineBuffer = Sjis(words().sword_names[sword - 1]);
  StoryStage = stage;
  SwordNo = sword;
  BitBlt(Form1.Image1.picture, 16, 328, icon.w, icon.h, Form2.Image3.picture, icon.x, icon.y, SRCCOPY);
  Form1.Image1.TextOut(8, 362, Sjis(words().sword_strip_texts[sword - 1]));
  ShowItemGet();
}

// PauseLatch keeps the Space press that paused from resuming at once: the
// first paused tick only clears it.
void Game::PauseWait() {
  if (PauseLatch != 0) {
    PauseLatch = 0;
    return;
  }
  if (!controls::Pause(*this)) return;
  Form1.oto1->Play();
  GameMode = gmPlay;
  BitBlt(Form1.Image1.picture, 0, 320, 512, 64, Form2.Image1.picture, 0, 320, SRCCOPY);
  PauseLatch = 1;
}

// Ten ticks of game over before a key is taken; then the save file in use is
// loaded again, or, with none in use, the world is reloaded and the game goes
// back to the intro.
void Game::GameOverWait() {
  // A hero who falls on a story trigger cell leaves his column in Step: the
  // play tick's trigger test runs after GameOver. A column below 10 only
  // shortens the wait, but from 10 on the count would never meet 10 and no
  // key would ever be taken; such a count starts afresh (see
  // doc/FIDELITY.md).
  if (Step >= 10) Step = 0;
  Step += 1;
  if (Step != 10) return;
  Step = 9;
  if (!controls::Proceed(*this)) return;
  Form1.oto1->Play();
  if (SaveSlot == kNoSaveSlot) {
    LoadMap();
    GameMode = gmBoot;
  } else {
    Cursor = SaveSlot;  // LoadGame reads the file number from Cursor
    LoadGame();
  }
}

}  // namespace miltea
