// The font files of the game's two faces: the screen's proportional Gothic
// (IPAPGothic) and the message panel's fixed-width Gothic (IPAGothic). Each
// system finds them its own way (platform/game_fonts.h); the text drawer only
// opens what it is handed.
#pragma once

#include <string>

namespace miltea {

struct GameFonts {
  std::string proportional;
  std::string fixed;
};

}  // namespace miltea
