// The hero's hit points have run out: the strip says so, the field music
// falls silent, and the main loop's game-over wait takes over (ten ticks
// before a key counts, then the save file in use or the title again).
#include "gfx/colors.h"
#include "gfx/shift_jis.h"
#include "shell/game.h"

namespace miltea {

void Game::GameOver() {
  Canvas& screen = Form1.Image1;
  screen.PenColor = clBlack;
  screen.BrushColor = clBlack;
  screen.Rectangle(0, 320, 512, 384);
  DrawHitPointBar();
  screen.font.color = clYellow;
  screen.font.size = 24;
  screen.TextOut(154, 330, Sjis(words().game_over));
  PresentFrame();  // the words are on screen in the fatal tick
  GameMode = gmGameOver;
  // Their reports are switched off first, so that none of the three starts
  // itself again; the ending's tune is not theirs to stop.
  Form1.bgm1->Notify(false);
  Form1.bgm2->Notify(false);
  Form1.bgm3->Notify(false);
  Form1.bgm1->Stop();
  Form1.bgm2->Stop();
  Form1.bgm3->Stop();
  Step = 0;  // the wait's tick count
}

}  // namespace miltea
