/*
 * Builds an ordered list of candidate folders, tests them in turn and stops at the first that
 * passes. Paths are normalised before they are compared, so spellings that differ only in dots or
 * a final slash are tried once. The search takes its test as a parameter and keeps each refusal's
 * reason, from which the failure message is later built without looking at the disk again.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace miltea {

namespace {

// Paths are UTF-8 strings in the game. A std::filesystem::path made from a
// plain string takes it in the system's own code page, which on Windows is
// not UTF-8, so these go through char8_t both ways.
std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

std::string Normal(const std::filesystem::path& p) {
  std::u8string u8 = p.lexically_normal().u8string();
  std::string s(u8.begin(), u8.end());
  // "data/." normalises to "data/", which would not compare equal to "data"; a lone "/" is kept,
  // as it is the root.
  if (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& named, const std::string& program_folder,
                                              const std::string& installed_data,
                                              const std::string& working_folder) {
  // An absolute `named` replaces the working folder in this join; a relative one is taken from it.
  if (!named.empty()) return {Normal(PathOf(working_folder) / PathOf(named))};
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  if (!program_folder.empty()) {
    // "/usr/bin" with "../share/miltea" gives "/usr/share/miltea", by text alone: symbolic links
    // are not followed.
    if (!installed_data.empty()) add(Normal(PathOf(program_folder) / PathOf(installed_data)));
    add(Normal(PathOf(program_folder) / "data"));  // the build folder: build/miltea beside build/data
  }
  add(Normal(PathOf(working_folder)));
  return folders;
}

bool LooksLikeDataFolder(const std::string& folder, std::string* why) {
  for (const char* name : {"map.mpr", "kaiwa.ptx"}) {
    std::string problem;
    if (!ReadFileStart(InFolder(folder, name), 0, &problem)) {
      if (why != nullptr) *why = Quoted(name) + " cannot be opened: " + problem;
      return false;
    }
  }
  return true;
}

DataFolderSearch FindDataFolder(const std::vector<std::string>& candidates,
                                const std::function<bool(const std::string&, std::string*)>& usable) {
  DataFolderSearch search;
  for (const std::string& folder : candidates) {
    search.tried.push_back(folder);
    std::string why;
    if (usable(folder, &why)) {
      search.found = folder;
      break;
    }
    // Reached only on refusal, so why[i] belongs to tried[i]; a found folder is last in `tried`
    // and has no entry here.
    search.why.push_back(why);
  }
  return search;
}

std::string NoDataFolderMessage(const DataFolderSearch& search) {
  auto reason = [&](std::size_t i) { return i < search.why.size() ? search.why[i] : std::string("unusable"); };
  if (search.tried.size() == 1)
    return "the game's data cannot be read from " + Quoted(search.tried[0]) + ": " + reason(0);
  std::string text = "the game's data (map.mpr and kaiwa.ptx) is in none of these folders:";
  for (std::size_t i = 0; i < search.tried.size(); ++i)
    text += std::string(i ? "; " : " ") + Quoted(search.tried[i]) + " (" + reason(i) + ")";
  return text + " (name the folder with --data-dir DIR)";
}

}  // namespace miltea
