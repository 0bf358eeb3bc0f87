#pragma once

namespace miltea {

// Runs the game in its window until the window is closed; the exit status.
int RunGameWindow();

}  // namespace miltea
