// Where no font service is asked (Windows, the browser), the game brings its
// own font files in the folder the build names (MILTEA_FONT_FOLDER).
#include "platform/game_fonts.h"

namespace miltea {

GameFonts FindGameFonts() { return GameFontsIn(MILTEA_FONT_FOLDER); }

}  // namespace miltea
