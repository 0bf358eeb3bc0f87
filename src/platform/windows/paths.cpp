// How paths are put together on Windows. Names are joined with '/', which
// every Windows file call takes as well as '\': the part after the last '/'
// of a path the game made is then always its file name, however the folder
// above it is spelled.
#include "platform/folders.h"

namespace miltea {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Where the file name in `path` begins: after the last separator, or after
// the drive of "C:name".
std::size_t NameStart(const std::string& path) {
  std::size_t separator = path.find_last_of("/\\");
  if (separator != std::string::npos) return separator + 1;
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return IsSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

// "C:\...", "C:/...", "\\server\share\..." and "\..." (the current drive's
// root) name the same place from any working folder; "C:name" is left to
// Windows, which takes it from that drive's own working folder.
std::string AbsolutePath(const std::string& folder, const std::string& path) {
  bool absolute = path.empty() || IsSeparator(path[0]) || (path.size() >= 2 && path[1] == ':');
  return absolute ? path : InFolder(folder, path);
}

std::string FolderOfPath(const std::string& path) {
  std::size_t start = NameStart(path);
  if (start == 0) return "";
  // The root of a drive or of the current drive keeps its separator.
  if (start == 1 || (start == 3 && path[1] == ':') || !IsSeparator(path[start - 1])) return path.substr(0, start);
  return path.substr(0, start - 1);
}

std::string FileNameOfPath(const std::string& path) { return path.substr(NameStart(path)); }

}  // namespace miltea
