#include "shell/game.h"

#include "save/write_save_file.h"

namespace miltea {

Game::Game(Platform& platform, GameFolders folders, Language language)
    : platform_(platform), folders_(std::move(folders)), language_(language), words_(&WordsFor(language)) {
  if (folders_.saves.empty()) folders_.saves = folders_.data;
  // The main window's components, in the order the window creates them.
  Form1.bgm1 = platform.CreateMediaPlayer("bgm1");
  Form1.bgm2 = platform.CreateMediaPlayer("bgm2");
  Form1.bgm3 = platform.CreateMediaPlayer("bgm3");
  Form1.oto1 = platform.CreateMediaPlayer("oto1");
  Form1.oto2 = platform.CreateMediaPlayer("oto2");
  Form1.oto3 = platform.CreateMediaPlayer("oto3");
  Form1.oto4 = platform.CreateMediaPlayer("oto4");
  Form1.oto5 = platform.CreateMediaPlayer("oto5");
  Form1.oto6 = platform.CreateMediaPlayer("oto6");
  Form1.bgm4 = platform.CreateMediaPlayer("bgm4");
  Form1.bgm1->OnNotify = [this] { bgm1Notify(); };
  Form1.bgm2->OnNotify = [this] { bgm2Notify(); };
  Form1.bgm3->OnNotify = [this] { bgm3Notify(); };
  Form1.bgm4->OnNotify = [this] { bgm4Notify(); };
}

void Game::Start() {
  // What a game killed while saving left behind goes before the first look
  // at the save files.
  RemoveStaleSaveTemporaries(*this);
  Form1Create();
  Form2Create();
}

}  // namespace miltea
