// How paths are put together on Windows. Names are joined with '/', which
// every Windows file call takes as well as '\': the part after the last '/'
// of a path the game made is then always its file name, however the folder
// above it is spelled.
#include "platform/folders.h"

namespace miltea {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return IsSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

// "C:\...", "C:/...", "\\server\share\..." and "\..." (the current drive's
// root) name the same place from any working folder.
std::string AbsolutePath(const std::string& folder, const std::string& path) {
  bool absolute =
      path.empty() || IsSeparator(path[0]) || (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]));
  return absolute ? path : InFolder(folder, path);
}

}  // namespace miltea
