// Steps of this subsystem that are still empty. The main loop already calls
// each at its place; a step moves out of this file when it is written.
#include "shell/game.h"

namespace miltea {

void Game::CheckStoryEvent() {}

}  // namespace miltea
