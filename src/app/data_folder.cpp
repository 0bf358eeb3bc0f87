/*
 * Settles where the game's data is read from, in steps: build an ordered list of candidate
 * folders, walk it until one passes a test, and if none does, turn the walk's record into an error
 * line. The default test wants both the map and the message file. Nothing is kept between calls;
 * the search result carries everything the message needs.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/folders.h"

namespace miltea {

namespace {

// Paths are UTF-8 strings in the game. A std::filesystem::path made from a
// plain string takes it in the system's own code page, which on Windows is
// not UTF-8, so these go through char8_t both ways.
std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

// Works on the text alone, without asking the disk: "/opt/bin/../share/miltea/" becomes
// "/opt/share/miltea". Dropping the trailing slash lets equal folders compare equal in the
// duplicate check; the length test keeps a bare "/" whole.
std::string Normal(const std::filesystem::path& p) {
  std::u8string u8 = p.lexically_normal().u8string();
  std::string s(u8.begin(), u8.end());
  if (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& named, const std::string& program_folder,
                                              const std::string& installed_data,
                                              const std::string& working_folder) {
  // Joining with an absolute path discards the left side, so "/d" stays "/d", while "d" under
  // "/home" gives "/home/d".
  if (!named.empty()) return {Normal(PathOf(working_folder) / PathOf(named))};
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  // With an empty program folder the joins would give relative paths, which would point into the
  // working folder instead.
  if (!program_folder.empty()) {
    if (!installed_data.empty()) add(Normal(PathOf(program_folder) / PathOf(installed_data)));
    add(Normal(PathOf(program_folder) / "data"));  // the build folder: build/miltea beside build/data
  }
  add(Normal(PathOf(working_folder)));
  return folders;
}

bool LooksLikeDataFolder(const std::string& folder) {
  // Asks for zero bytes, as only whether a result comes back matters, not the contents.
  auto there = [&](const char* name) { return ReadFileStart(InFolder(folder, name), 0, nullptr).has_value(); };
  return there("map.mpr") && there("kaiwa.ptx");
}

DataFolderSearch FindDataFolder(const std::vector<std::string>& candidates,
                                const std::function<bool(const std::string&)>& usable) {
  DataFolderSearch search;
  for (const std::string& folder : candidates) {
    // Recorded before the test, so a successful search ends with the found folder as the last one
    // tried.
    search.tried.push_back(folder);
    if (usable(folder)) {
      search.found = folder;
      break;
    }
  }
  return search;
}

std::string NoDataFolderMessage(const DataFolderSearch& search) {
  std::string text = "the game's data (map.mpr and kaiwa.ptx) is in none of these folders:";
  for (std::size_t i = 0; i < search.tried.size(); ++i) text += (i ? ", " : " ") + search.tried[i];
  return text + " (name the folder with --data-dir DIR)";
}

}  // namespace miltea
