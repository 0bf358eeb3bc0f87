/*
 * Turns a picture into a file named after the local time, numbering the name until it is free, and
 * hands back the bare name, with "" for a failure already told on stderr.
 */
#include "app/screenshot.h"

#include <ctime>
#include <iostream>

#include "app/user_folders.h"
#include "app/png_writer.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace miltea {

std::string TakeScreenshot(const Picture& picture, const std::string& folder, const std::string& why_no_folder) {
  std::string why;
  if (folder.empty()) {
    std::cerr << "miltea: no screenshot: there is no pictures folder: " << why_no_folder << "\n";
    return "";
  }
  if (!MakeFolders(folder, &why)) {
    std::cerr << "miltea: no screenshot: " << why << "\n";
    return "";
  }
  std::time_t now = std::time(nullptr);
  // The game has one thread: std::localtime's shared result is safe to copy.
  std::tm local{};
  if (const std::tm* t = std::localtime(&now)) local = *t;
  const std::string first = ScreenshotName(local);
  std::string name = first;
  // Anything already at a name, even what cannot be read, keeps it.
  auto taken = [](const std::string& path) {
    std::string why;
    return ReadFileStart(path, 0, &why) || why != kFileIsMissing;
  };
  // The number goes in before the last four characters, the ".png", and counts from 2: "a.png" is
  // followed by "a-2.png", then "a-3.png". Building on `first` each time keeps the suffixes from
  // piling up.
  for (int n = 2; taken(InFolder(folder, name)); ++n)
    name = first.substr(0, first.size() - 4) + "-" + std::to_string(n) + ".png";
  const std::string path = InFolder(folder, name);
  if (!WritePng(path, picture, &why)) {
    std::cerr << "miltea: no screenshot: " << path << ": " << why << "\n";
    return "";
  }
  std::cerr << "miltea: screenshot " << path << "\n";
  return name;
}

}  // namespace miltea
