// In the browser the page brings the game's two font files with its data,
// under fonts/ in the data folder: the IPA Gothic faces cut down to what
// CP932 holds, and so under names of their own (tools/web/subset_fonts.py).
#include "platform/folders.h"
#include "platform/game_fonts.h"
#include "platform/web/web_folders.h"

namespace miltea {

GameFonts FindGameFonts() {
  return GameFontsIn(InFolder(web::kDataFolder, "fonts"), "miltea-pgothic.ttf", "miltea-gothic.ttf");
}

}  // namespace miltea
