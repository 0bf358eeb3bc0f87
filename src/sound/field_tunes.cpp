// The field tunes loop: when one has played to its end, its player's
// notification starts it again, unless the game is over, the ending runs, or
// the tune was just switched away from.
#include "shell/game.h"

namespace miltea {

void Game::StartFieldTune(MediaPlayer& tune) {
  tune.Rewind();
  tune.Play();
  tune.Notify(true);
}

void Game::StopFieldTune(MediaPlayer& tune) {
  tune.Notify(false);
  tune.Stop();
}

MediaPlayer& Game::FieldTune(std::int32_t music_no) {
  if (music_no == 0) return *Form1.bgm1;
  if (music_no == 1) return *Form1.bgm2;
  return *Form1.bgm3;
}

void Game::FieldTuneNotify(MediaPlayer& tune) {
  tune.Notify(true);
  if (GameMode >= kFirstFinalMode || MusicSwitched != 0) return;
  tune.Play();
  tune.Notify(true);
}

void Game::bgm1Notify() { FieldTuneNotify(*Form1.bgm1); }
void Game::bgm2Notify() { FieldTuneNotify(*Form1.bgm2); }
void Game::bgm3Notify() { FieldTuneNotify(*Form1.bgm3); }

// The ending's tune loops until the ending reaches its last scene.
void Game::bgm4Notify() {
  if (TileCol < 230) {
    Form1.bgm4->Play();
    Form1.bgm4->Notify(true);
  }
}

}  // namespace miltea
