/*
 * Copies the shell's answer into UTF-8, treating failure and an empty path alike.
 */
#include "platform/windows/known_folder.h"

#include "platform/windows/wide_text.h"

namespace miltea::windows {

std::string KnownFolder(const KNOWNFOLDERID& id, std::string* why) {
  wchar_t* path = nullptr;
  std::string folder;
  const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
  if (SUCCEEDED(result) && path != nullptr) folder = Narrow(path);
  // The caller owns this buffer even when the call failed; freeing null does nothing.
  CoTaskMemFree(path);
  if (folder.empty() && why != nullptr)
    *why = FAILED(result) ? ErrorText(static_cast<unsigned long>(result)) : "the shell gave an empty path";
  return folder;
}

}  // namespace miltea::windows
