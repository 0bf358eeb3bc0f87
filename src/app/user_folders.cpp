#include "app/user_folders.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/read_file.h"

namespace miltea {

namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The desktop's list of a user's folders (user-dirs.dirs) is a few lines;
// what is not a plain file of a sane size is read as no list at all.
std::string ReadFolderList(const std::string& path) {
  return ReadBoundedFile(path, 64 * 1024, nullptr).value_or("");
}

}  // namespace

std::string ConfigFolder(const char* xdg_config_home, const char* home) {
  if (Absolute(xdg_config_home)) return std::string(xdg_config_home) + "/miltea";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/miltea";
  return "";
}

std::string ConfigFolder() { return ConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

std::string PicturesFolder(const char* xdg_pictures_dir, const std::string& user_dirs_text, const char* home) {
  if (Absolute(xdg_pictures_dir)) return xdg_pictures_dir;
  std::string home_dir = home != nullptr ? home : "";
  // user-dirs.dirs holds shell assignments such as XDG_PICTURES_DIR="$HOME/Bilder";
  // only the two forms its writer uses are read: "$HOME/..." and an absolute path.
  std::istringstream lines(user_dirs_text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0) continue;
    std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) continue;
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0 && !home_dir.empty()) {
      std::string rest = value.substr(5);
      if (rest.empty() || rest == "/") continue;  // the home folder itself: the default is better
      return home_dir + rest;
    }
    if (!value.empty() && value[0] == '/') return value;
  }
  if (!home_dir.empty()) return home_dir + "/Pictures";
  return "";
}

std::string PicturesFolder() {
  const char* home = std::getenv("HOME");
  std::string config = ConfigFolder(std::getenv("XDG_CONFIG_HOME"), home);
  std::string user_dirs;
  if (!config.empty()) user_dirs = ReadFolderList(config.substr(0, config.size() - 7) + "/user-dirs.dirs");
  return PicturesFolder(std::getenv("XDG_PICTURES_DIR"), user_dirs, home);
}

std::string ScreenshotName(const std::tm& t) {
  char name[64];
  std::snprintf(name, sizeof name, "miltea-%04d-%02d-%02d-%02d%02d%02d.png", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name;
}

}  // namespace miltea
