// Where the game's data (map.mpr, kaiwa.ptx, the sounds and the tunes) is
// found: the folder a player names, else beside the program (installed, or
// in the build folder), else the working folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace miltea {

// The folders to try, in order. `named` is --data-dir ("" when not given):
// when given it is the only one. `program_folder` is the folder holding the
// executable ("" when unknown), `installed_data` the data folder relative to
// it once installed (such as "../share/miltea").
std::vector<std::string> DataFolderCandidates(const std::string& named, const std::string& program_folder,
                                              const std::string& installed_data,
                                              const std::string& working_folder);

// A folder the game can start from: it holds the world map and the messages.
// When it does not, *why says of the first file that fails what the game's
// own readers would say of it ("\"map.mpr\" cannot be opened: it is a pipe,
// not a file").
bool LooksLikeDataFolder(const std::string& folder, std::string* why);

struct DataFolderSearch {
  std::string found;               // "" when none of them would do
  std::vector<std::string> tried;  // every folder looked at, in order
  std::vector<std::string> why;    // for each folder tried and not used, the reason
};
DataFolderSearch FindDataFolder(
    const std::vector<std::string>& candidates,
    const std::function<bool(const std::string&, std::string*)>& usable = LooksLikeDataFolder);

// One line naming every folder that was tried and why none would do, for
// stderr and the error box.
std::string NoDataFolderMessage(const DataFolderSearch& search);

}  // namespace miltea
