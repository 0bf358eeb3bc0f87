#pragma once

#include <string>

#include "gfx/picture.h"

namespace miltea {

// Writes the picture as an 8-bit RGB PNG, through a temporary file that takes
// the name only when the whole picture is written; false (and the reason in
// *why) on failure, with no file left behind.
bool WritePng(const std::string& path, const Picture& picture, std::string* why);

}  // namespace miltea
