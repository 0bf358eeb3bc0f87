/*
 * Maps a slot number to its file name and path without checking the range: slot 3 gives
 * "wbn3.usr", which IsSaveFileName then rejects.
 */
#include "save/save_file.h"

#include "platform/folders.h"
#include "shell/game.h"

namespace miltea {

std::string SaveFileName(int slot) { return "wbn" + std::to_string(slot) + ".usr"; }

bool IsSaveFileName(std::string_view name) {
  return name.size() == 8 && name.starts_with("wbn") && name[3] >= '0' && name[3] <= '2' && name.ends_with(".usr");
}

std::string SaveFilePath(const Game& g, int slot) { return InFolder(g.folders().saves, SaveFileName(slot)); }

}  // namespace miltea
