// The three save files "wbn0.usr", "wbn1.usr", "wbn2.usr": their names and
// where they live. Reading one with its checks is read_save_file.h, writing
// one is write_save_file.h, the saves of older folders older_saves.h.
#pragma once

#include <string>
#include <string_view>

namespace miltea {

class Game;

// "wbn<slot>.usr"; slot 0..2.
std::string SaveFileName(int slot);

// Whether `name` is one of the three save files' names.
bool IsSaveFileName(std::string_view name);

// "wbn<slot>.usr" in the game's save folder; slot 0..2.
std::string SaveFilePath(const Game& g, int slot);

// The lock file in the save folder that two games saving there take turns on.
inline constexpr const char* kSaveLockName = "saves.lock";

}  // namespace miltea
