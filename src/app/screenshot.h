// F12: the 512x384 picture as a PNG in the player's pictures folder, named by
// the local date and time, never over an older one.
#pragma once

#include <string>

#include "gfx/picture.h"

namespace miltea {

// Writes the picture into `folder` (made when missing); the file's name (for
// the title bar), or "" when it could not be written (the reason is on
// stderr; `why_no_folder` when `folder` is "").
std::string TakeScreenshot(const Picture& picture, const std::string& folder, const std::string& why_no_folder);

}  // namespace miltea
