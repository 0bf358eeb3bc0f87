#include "app/data_folder.h"

#include <algorithm>
#include <filesystem>

namespace miltea {

namespace {

std::string Normal(const std::filesystem::path& p) {
  std::string s = p.lexically_normal().string();
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& named, const std::string& program_folder,
                                              const std::string& installed_data,
                                              const std::string& working_folder) {
  namespace fs = std::filesystem;
  if (!named.empty()) return {Normal(fs::path(working_folder) / named)};
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  if (!program_folder.empty()) {
    if (!installed_data.empty()) add(Normal(fs::path(program_folder) / installed_data));
    add(Normal(fs::path(program_folder) / "data"));  // the build folder: build/miltea beside build/data
  }
  add(Normal(working_folder));
  return folders;
}

bool LooksLikeDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  return fs::is_regular_file(fs::path(folder) / "map.mpr", ec) &&
         fs::is_regular_file(fs::path(folder) / "kaiwa.ptx", ec);
}

DataFolderSearch FindDataFolder(const std::vector<std::string>& candidates,
                                const std::function<bool(const std::string&)>& usable) {
  DataFolderSearch search;
  for (const std::string& folder : candidates) {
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
