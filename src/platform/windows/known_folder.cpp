#include "platform/windows/known_folder.h"

#include "platform/windows/wide_text.h"

namespace miltea::windows {

std::string KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path != nullptr)
    folder = Narrow(path);
  CoTaskMemFree(path);
  return folder;
}

}  // namespace miltea::windows
