// The folders of platform/folders.h on Windows: the known folders of the
// player's profile (Roaming AppData for saves and settings, Pictures for
// screenshots), and the program's own folder from the module's file name.
#include "platform/folders.h"

#include <cstdlib>

#include "platform/windows/known_folder.h"
#include "platform/windows/wide_text.h"

namespace miltea {

namespace {

// A variable of the environment that names an absolute folder, else "".
std::string FolderFromEnvironment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  if (value == nullptr) return "";
  std::string folder = windows::Narrow(value);
  // Only a full path will do: a folder taken from the working folder would
  // move with it.
  return !folder.empty() && AbsolutePath("?", folder) == folder ? folder : "";
}

}  // namespace

PlayerFolders FindPlayerFolders() {
  // Saves and settings roam with the player's profile, as a Windows game's
  // should; %APPDATA% when the shell cannot be asked.
  std::string app_data = windows::KnownFolder(FOLDERID_RoamingAppData);
  if (app_data.empty()) app_data = FolderFromEnvironment(L"APPDATA");
  PlayerFolders folders;
  if (!app_data.empty()) {
    folders.saves = InFolder(app_data, "miltea");
    folders.config = folders.saves;
  }
  folders.pictures = windows::KnownFolder(FOLDERID_Pictures);
  if (folders.pictures.empty()) {
    std::string profile = FolderFromEnvironment(L"USERPROFILE");
    if (!profile.empty()) folders.pictures = InFolder(profile, "Pictures");
  }
  return folders;
}

std::string ProgramFolder() {
  // The module's name can be longer than MAX_PATH: the buffer grows until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    if (path.size() >= 32768) return "";
    path.resize(path.size() * 2);
  }
  std::string program = windows::Narrow(path);
  std::size_t separator = program.find_last_of("/\\");
  return separator == std::string::npos ? "" : program.substr(0, separator);
}

std::string WorkingFolder() {
  DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return ".";
  std::wstring folder(length, L'\0');
  length = GetCurrentDirectoryW(length, folder.data());
  if (length == 0 || length >= folder.size()) return ".";
  folder.resize(length);
  return windows::Narrow(folder);
}

}  // namespace miltea
