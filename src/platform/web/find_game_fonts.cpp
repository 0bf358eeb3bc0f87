// In the browser the page brings the game's two font files with its data,
// under fonts/ in the data folder.
#include "platform/folders.h"
#include "platform/game_fonts.h"
#include "platform/web/web_folders.h"

namespace miltea {

GameFonts FindGameFonts() { return GameFontsIn(InFolder(web::kDataFolder, "fonts")); }

}  // namespace miltea
