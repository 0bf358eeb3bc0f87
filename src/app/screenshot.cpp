#include "app/screenshot.h"

#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/user_folders.h"
#include "gfx/png_writer.h"
#include "platform/files.h"

namespace miltea {

std::string TakeScreenshot(const Picture& picture, const std::string& folder) {
  namespace fs = std::filesystem;
  std::string why;
  if (folder.empty()) {
    std::cerr << "miltea: no screenshot: there is no pictures folder ($HOME is not set)\n";
    return "";
  }
  if (!MakeFolders(folder, &why)) {
    std::cerr << "miltea: no screenshot: " << why << "\n";
    return "";
  }
  std::error_code ec;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string name = ScreenshotName(local);
  std::string path = folder + "/" + name;
  for (int n = 2; fs::exists(path, ec); ++n)
    path = folder + "/" + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".png";
  if (!WritePng(path, picture, &why)) {
    std::cerr << "miltea: no screenshot: " << path << ": " << why << "\n";
    return "";
  }
  std::cerr << "miltea: screenshot " << path << "\n";
  return path.substr(path.rfind('/') + 1);
}

}  // namespace miltea
