// The folders of platform/folders.h on a POSIX system: the XDG conventions,
// and /proc for the program's own place.
#include "platform/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/posix/xdg_folders.h"

namespace miltea {

PlayerFolders FindPlayerFolders() {
  const char* home = std::getenv("HOME");
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  PlayerFolders folders;
  folders.saves = XdgSaveFolder(std::getenv("XDG_DATA_HOME"), home);
  folders.config = XdgConfigFolder(config_home, home);
  // The desktop's list of a user's folders (user-dirs.dirs) is a few lines;
  // what is not a plain file of a sane size is read as no list at all.
  std::string user_dirs;
  if (std::string list_folder = XdgConfigHome(config_home, home); !list_folder.empty())
    user_dirs = ReadBoundedFile(list_folder + "/user-dirs.dirs", 64 * 1024, nullptr).value_or("");
  folders.pictures = XdgPicturesFolder(std::getenv("XDG_PICTURES_DIR"), user_dirs, home);
  if (folders.saves.empty()) folders.why_no_saves = XdgNoFolderWhy("XDG_DATA_HOME", std::getenv("XDG_DATA_HOME"), home);
  if (folders.config.empty()) folders.why_no_config = XdgNoFolderWhy("XDG_CONFIG_HOME", config_home, home);
  if (folders.pictures.empty())
    folders.why_no_pictures = XdgNoFolderWhy("XDG_PICTURES_DIR", std::getenv("XDG_PICTURES_DIR"), home);
  return folders;
}

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "" : exe.parent_path().string();
}

std::string WorkingFolder() {
  std::error_code ec;
  std::string folder = std::filesystem::current_path(ec).string();
  return ec ? "." : folder;
}

}  // namespace miltea
