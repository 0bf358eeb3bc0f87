// The folders of platform/folders.h on Windows: the known folders of the
// player's profile (Roaming AppData for saves and settings, Pictures for
// screenshots), and the program's own folder from the module's file name.
#include "platform/folders.h"

#include <cstdlib>

#include "platform/shared/excerpt.h"
#include "platform/windows/known_folder.h"
#include "platform/windows/wide_text.h"

namespace miltea {

namespace {

// A variable of the environment that names an absolute folder, else "" and
// why not in `why`.
std::string FolderFromEnvironment(const wchar_t* name, std::string* why) {
  const std::string shown = "%" + windows::Narrow(name) + "%";
  const wchar_t* value = _wgetenv(name);
  if (value == nullptr || *value == L'\0') {
    *why = shown + " is not set";
    return "";
  }
  std::string folder = windows::Narrow(value);
  // Only a full path will do: a folder taken from the working folder would
  // move with it.
  if (AbsolutePath("?", folder) != folder) {
    *why = shown + " (" + Quoted(folder) + ") is not a full path";
    return "";
  }
  return folder;
}

// The shell's folder `id`, else the one the environment variable `name`
// gives; with neither, both reasons in `why`.
std::string ProfileFolder(const KNOWNFOLDERID& id, const char* what, const wchar_t* name, std::string* why) {
  std::string shell_why, environment_why;
  std::string folder = windows::KnownFolder(id, &shell_why);
  if (folder.empty()) folder = FolderFromEnvironment(name, &environment_why);
  if (folder.empty())
    *why = std::string("Windows names no ") + what + " folder for this user (" + shell_why + ") and " +
           environment_why;
  return folder;
}

}  // namespace

PlayerFolders FindPlayerFolders() {
  PlayerFolders folders;
  // Saves and settings roam with the player's profile, as a Windows game's
  // should; %APPDATA% when the shell cannot be asked.
  std::string why;
  if (std::string app_data = ProfileFolder(FOLDERID_RoamingAppData, "application data", L"APPDATA", &why);
      !app_data.empty()) {
    folders.saves = InFolder(app_data, "miltea");
    folders.config = folders.saves;
  } else {
    folders.why_no_saves = folders.why_no_config = why;
  }
  // Pictures: the shell's, else the one in the profile folder.
  std::string profile_why;
  folders.pictures = windows::KnownFolder(FOLDERID_Pictures, &profile_why);
  if (folders.pictures.empty()) {
    std::string profile = ProfileFolder(FOLDERID_Profile, "profile", L"USERPROFILE", &why);
    if (!profile.empty()) folders.pictures = InFolder(profile, "Pictures");
    else folders.why_no_pictures = "Windows names no Pictures folder for this user (" + profile_why + ") and " + why;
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
