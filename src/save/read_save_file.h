// Reading a save file with every check, before anything of the game changes.
#pragma once

#include <string>

#include "save/save_record.h"

namespace miltea {

class Game;

enum class SaveFileState {
  kSound,    // there, writable, and its record passes every check
  kMissing,  // no such file
  kRefused,  // there, but not writable, short or holding values no game saves
};

// Reads save file `slot` (0..2) into *record, from the save folder or, when
// it is not there, from an older folder. Anything but kSound leaves the
// reason in *why.
SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why);

}  // namespace miltea
