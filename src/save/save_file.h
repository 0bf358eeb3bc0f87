// The three save files "wbn0.usr", "wbn1.usr", "wbn2.usr": where they live,
// reading one with its checks, and writing one so that the old save survives
// anything that goes wrong on the way.
#pragma once

#include <string>
#include <vector>

#include "save/save_record.h"

namespace miltea {

class Game;

// "wbn<slot>.usr" in the game's save folder; slot 0..2.
std::string SaveFilePath(const Game& g, int slot);

// The lock file in the save folder that two games saving there take turns on.
inline constexpr const char* kSaveLockName = "saves.lock";

enum class SaveFileState {
  kSound,    // there, writable, and its record passes every check
  kMissing,  // no such file
  kRefused,  // there, but not writable, short or holding values no game saves
};

// Reads save file `slot` (0..2) into *record, from the save folder or, when
// it is not there, from an older folder. Anything but kSound leaves the
// reason in *why.
SaveFileState ReadSaveFile(const Game& g, int slot, SaveRecord* record, std::string* why);

// A save file about to be played that is only in an older folder is copied
// into the save folder (the old one stays). Failing says why on stderr; the
// game goes on from the old file.
void AdoptOlderSaveFile(const Game& g, int slot);

// Writes the game to save file `slot` (0..2): the record goes to a fresh
// temporary file beside it, is flushed to the disk, and then takes the old
// file's name, so a save that fails at any point leaves the previous save as
// it was. The save folder's lock is held meanwhile, so two games saving into
// one folder take turns. On failure prints the reason on stderr and returns
// false with it in *why; the game goes on as after a save.
bool WriteSaveFile(const Game& g, int slot, std::string* why);

// Removes the temporary files that saves cut short by a crash or a kill left
// in the save folder (never those of a game still running).
void RemoveStaleSaveTemporaries(const Game& g);

}  // namespace miltea
