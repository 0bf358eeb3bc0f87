// Saves kept where earlier versions of the game put them (beside the data,
// or in the folder the game was started from): still offered while the save
// folder has no file of that number, and copied into it when played.
#pragma once

#include <string>

namespace miltea {

class Game;

// The older copy of save file `slot` to read, or "" when the save folder has
// its own file or no older folder has one.
std::string OlderSaveFile(const Game& g, int slot);

// A save file about to be played that is only in an older folder is copied
// into the save folder (the old one stays). Failing says why on stderr; the
// game goes on from the old file.
void AdoptOlderSaveFile(const Game& g, int slot);

}  // namespace miltea
