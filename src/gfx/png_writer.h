#pragma once

#include <string>

#include "gfx/picture.h"

namespace miltea {

// Writes the picture as an 8-bit RGB PNG; false (and the reason in *why) on failure.
bool WritePng(const std::string& path, const Picture& picture, std::string* why);

}  // namespace miltea
