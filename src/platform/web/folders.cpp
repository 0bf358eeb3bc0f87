// The folders of platform/folders.h in the browser: fixed places in the
// page's file system (web/web_folders.h).
#include "platform/folders.h"

#include <filesystem>

#include "platform/web/web_folders.h"

namespace miltea {

PlayerFolders FindPlayerFolders() {
  PlayerFolders folders;
  folders.saves = InFolder(web::kPlayerFolder, "saves");
  folders.config = InFolder(web::kPlayerFolder, "config");
  folders.pictures = web::kPicturesFolder;
  return folders;
}

// The program is the page, whose file system is its own: the data sits in
// "data" below its root as it sits beside the desktop program in its build
// folder, so the desktop's search for the data finds it the same way.
std::string ProgramFolder() { return "/"; }

std::string WorkingFolder() {
  std::error_code ec;
  std::string folder = std::filesystem::current_path(ec).string();
  return ec ? "/" : folder;
}

}  // namespace miltea
