// How paths are put together on a POSIX system.
#include "platform/folders.h"

namespace miltea {

// An empty folder adds no slash, since "/" + name would point at the root.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string AbsolutePath(const std::string& folder, const std::string& path) {
  return path.empty() || path[0] == '/' ? path : InFolder(folder, path);
}

// "/a" gives "/", and "a" gives "", which InFolder takes as no folder.
std::string FolderOfPath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string FileNameOfPath(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace miltea
