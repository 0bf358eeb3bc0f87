/*
 * Picks the player's folders from environment values passed in as arguments, without reading the
 * environment or the disk. The save and config choices try the XDG variable first and then HOME,
 * and an empty string means that neither was an absolute path.
 */
#include "platform/posix/xdg_folders.h"

#include <sstream>

#include "platform/shared/excerpt.h"

namespace miltea {

namespace {

// Null is tested before the first character is read; an empty string fails as well.
bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// "$HOME is not set", "$HOME is empty", "$HOME is \"x\", not an absolute path".
std::string Described(const char* name, const char* value) {
  // Callers pass only values that Absolute refused, so whatever is neither null nor empty must be
  // relative.
  std::string said = std::string("$") + name + " is ";
  if (value == nullptr) return said + "not set";
  if (value[0] == '\0') return said + "empty";
  return said + Quoted(value) + ", not an absolute path";
}

}  // namespace

std::string XdgSaveFolder(const char* xdg_data_home, const char* home) {
  if (Absolute(xdg_data_home)) return std::string(xdg_data_home) + "/miltea";
  if (Absolute(home)) return std::string(home) + "/.local/share/miltea";
  return "";
}

std::string XdgNoFolderWhy(const char* xdg_name, const char* xdg_value, const char* home) {
  if (Absolute(home) || (xdg_name != nullptr && Absolute(xdg_value))) return "";
  std::string why = Described("HOME", home);
  if (xdg_name != nullptr) why += " (and " + Described(xdg_name, xdg_value) + ")";
  return why;
}

std::string XdgConfigHome(const char* xdg_config_home, const char* home) {
  if (Absolute(xdg_config_home)) return xdg_config_home;
  if (Absolute(home)) return std::string(home) + "/.config";
  return "";
}

std::string XdgConfigFolder(const char* xdg_config_home, const char* home) {
  std::string config = XdgConfigHome(xdg_config_home, home);
  // An empty base stays empty: appending to it would name /miltea at the root.
  return config.empty() ? "" : config + "/miltea";
}

std::string XdgPicturesFolder(const char* xdg_pictures_dir, const std::string& user_dirs_text, const char* home) {
  if (Absolute(xdg_pictures_dir)) return xdg_pictures_dir;
  std::string home_dir = Absolute(home) ? home : "";
  // user-dirs.dirs holds shell assignments such as XDG_PICTURES_DIR="$HOME/Bilder";
  // only the two forms its writer uses are read: "$HOME/..." and an absolute path.
  std::istringstream lines(user_dirs_text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0) continue;
    // The search starts after the opening quote, at 18. With "$HOME/Bilder" the closing quote is
    // at 30, the value has 12 characters and rest is "/Bilder".
    std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) continue;
    std::string value = line.substr(key.size(), end - key.size());
    // Without a usable home such a line fails the next test too and is passed over. The first
    // usable line wins.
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

}  // namespace miltea
