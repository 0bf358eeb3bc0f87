// The font files of the game's two faces: the screen's proportional Gothic
// (IPAPGothic) and the message panel's fixed-width Gothic (IPAGothic).
#pragma once

#include <string>

namespace miltea {

struct GameFonts {
  std::string proportional;
  std::string fixed;
};

// Finds the two the way this system finds its fonts. One implementation per
// system, CMake choosing the file:
//   platform/linux/find_game_fonts.cpp        asks fontconfig
//   platform/font_folder/find_game_fonts.cpp  the files in the game's font
//                                             folder (GameFontsIn)
// Throws std::runtime_error naming the font that is missing.
GameFonts FindGameFonts();

// The two by their file names (ipagp.ttf, ipag.ttf unless named otherwise)
// in `folder`; throws std::runtime_error naming a file that is not there.
GameFonts GameFontsIn(const std::string& folder, const char* proportional = "ipagp.ttf",
                      const char* fixed = "ipag.ttf");

}  // namespace miltea
