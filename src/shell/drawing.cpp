// The drawing steps every mode shares.
#include "shell/game.h"

namespace miltea {

void Game::PresentFrame() { platform_.Present(Form1.Image1.picture); }

void Game::ClearStrip() { Form1.Image1.FillRect(0, 320, 512, 384); }

void Game::ClearPanel() { Form2.Image4.FillRect(4, 259, 422, 374); }

}  // namespace miltea
