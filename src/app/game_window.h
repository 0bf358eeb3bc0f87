#pragma once

#include "app/command_line.h"

namespace miltea {

// Runs the game in its window until the window is closed; the exit status.
int RunGameWindow(const GameOptions& options);

}  // namespace miltea
