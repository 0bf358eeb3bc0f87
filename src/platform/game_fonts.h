// Where this system keeps the font files of the game's two faces
// (gfx/font_files.h).
#pragma once

#include <string>

#include "gfx/font_files.h"

namespace miltea {

// Finds the two the way this system finds its fonts. One implementation per
// system, CMake choosing the file:
//   platform/posix/find_game_fonts.cpp            asks fontconfig (Linux)
//   platform/posix/find_game_fonts_in_folder.cpp  the files in the game's font
//                                                 folder (GameFontsIn), on
//                                                 the other POSIX systems
//   platform/windows/find_game_fonts.cpp, platform/web/find_game_fonts.cpp
// Throws std::runtime_error naming the font that is missing.
GameFonts FindGameFonts();

// The two by their file names (ipagp.ttf, ipag.ttf unless named otherwise)
// in `folder`; throws std::runtime_error naming a file that is not there.
GameFonts GameFontsIn(const std::string& folder, const char* proportional = "ipagp.ttf",
                      const char* fixed = "ipag.ttf");

}  // namespace miltea
