// The three save files "wbn0.usr", "wbn1.usr", "wbn2.usr": where they live,
// reading one with its checks, and writing one so that the old save survives
// anything that goes wrong on the way.
#pragma once

#include <string>
#include <vector>

#include "save/save_record.h"

namespace miltea {

class Game;

// The game in its window chooses the save files' folder for the run (the
// player's data folder, or --save-dir). A save file missing there but found
// in one of `older_folders`, where earlier versions kept them, is still
// offered from there, and copied into `folder` when it is loaded.
// Without this choice (the simulator and the tests) the saves stay with the
// data, in the working folder, as below.
void UseSaveFolder(const std::string& folder, const std::vector<std::string>& older_folders);
// Back to the saves beside the data, as when no folder was chosen.
void UseDataFolderForSaves();

// The folder the save files live in, ending in '/', or "" for the working
// folder. Unless UseSaveFolder chose one: the working folder when the game
// may write there; else $XDG_DATA_HOME/miltea/ (when that is an absolute
// path), else $HOME/.local/share/miltea/. Every reader and writer of save
// files asks here.
std::string SaveFolder();
// The same choice over given facts (nullptr for an unset variable).
std::string ChooseSaveFolder(bool working_folder_writable, const char* xdg_data_home,
                             const char* home);

// "wbn<slot>.usr" in the save folder; slot 0..2.
std::string SaveFilePath(int slot);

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
void AdoptOlderSaveFile(int slot);

// Writes the game to save file `slot` (0..2): the record goes to a temporary
// file beside it, is flushed to the disk, and then takes the old file's name,
// so a save that fails at any point leaves the previous save as it was. On
// failure prints the reason on stderr and returns false with it in *why; the
// game goes on as after a save.
bool WriteSaveFile(const Game& g, int slot, std::string* why);

}  // namespace miltea
