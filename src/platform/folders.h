// Where the game's files are. The program works the folders out once at the
// start, from its command line and, through src/platform/<os>/folders.cpp,
// from the conventions of the system it runs on, and hands them to the game:
// game code never reads the environment and never changes the working folder.
#pragma once

#include <string>
#include <vector>

namespace miltea {

// What the game itself reads and writes.
struct GameFolders {
  // map.mpr, kaiwa.ptx, the sounds and the tunes; "" for the working folder.
  std::string data;
  // wbn0.usr..wbn2.usr; "" for the data folder.
  std::string saves;
  // Folders where earlier versions kept the saves: a save file missing from
  // `saves` but found in one of them is still offered, and copied into
  // `saves` when it is loaded.
  std::vector<std::string> older_saves;
};

// `name` in `folder` ("" for the working folder).
std::string InFolder(const std::string& folder, const std::string& name);

// The player's own folders as this system names them, each "" when the
// system gives no answer (on a POSIX system: no usable HOME).
struct PlayerFolders {
  std::string saves;     // such as ~/.local/share/miltea
  std::string config;    // such as ~/.config/miltea
  std::string pictures;  // such as ~/Pictures
  // For each folder that is "", why the system gives none, in words that can
  // follow "there is no config folder: " ("$HOME is not set").
  std::string why_no_saves, why_no_config, why_no_pictures;
};
PlayerFolders FindPlayerFolders();

// The folder holding the running program ("" when unknown), and the folder
// the program was started from.
std::string ProgramFolder();
std::string WorkingFolder();

// `path` as an absolute path, taking a relative one from `folder`.
std::string AbsolutePath(const std::string& folder, const std::string& path);

// The folder part of `path` ("" for a bare file name) and its file name, by
// this system's separators.
std::string FolderOfPath(const std::string& path);
std::string FileNameOfPath(const std::string& path);

}  // namespace miltea
