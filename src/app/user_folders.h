// What the game names the files it puts in the player's own folders (which
// folders those are, platform/folders.h works out).
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace miltea {

// "miltea-2024-05-01-123005.png" for that local time.
std::string ScreenshotName(const std::tm& local_time);

// Whether a file name is one ScreenshotName makes (with or without the "-2"
// the game adds when the name is taken).
bool IsScreenshotName(std::string_view name);

}  // namespace miltea
