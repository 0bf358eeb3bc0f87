// Writing a save file so that the old save survives anything that goes
// wrong on the way, and so that two games saving into one folder take turns.
#pragma once

#include <string>
#include <string_view>

namespace miltea {

class Game;

// Writes the game to save file `slot` (0..2): the record goes to a fresh
// temporary file beside it, is flushed to the disk, and then takes the old
// file's name, so a save that fails at any point leaves the previous save as
// it was. The save folder's lock is held meanwhile, so two games saving into
// one folder take turns. On failure prints the reason on stderr and returns
// false with it in *why; the game goes on as after a save.
bool WriteSaveFile(const Game& g, int slot, std::string* why);

// Writes `record` as the file at `path` in the save folder the same way;
// "" or the reason it failed.
std::string WriteSaveBytes(const Game& g, const std::string& path, std::string_view record);

// Removes the temporary files that saves cut short by a crash or a kill left
// in the save folder (never those of a game still running).
void RemoveStaleSaveTemporaries(const Game& g);

}  // namespace miltea
