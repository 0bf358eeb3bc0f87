// On Windows the game brings its own font files in a "fonts" folder beside
// the program; fonts the player installed (for everyone or for themselves)
// serve as well. Only the game's two faces will do: another Japanese face
// would set every text in other widths.
#include "platform/game_fonts.h"

#include <stdexcept>
#include <vector>

#include "platform/folders.h"
#include "platform/windows/known_folder.h"

namespace miltea {

GameFonts FindGameFonts() {
  std::vector<std::string> folders;
  if (std::string program = ProgramFolder(); !program.empty()) folders.push_back(InFolder(program, "fonts"));
  if (std::string system = windows::KnownFolder(FOLDERID_Fonts); !system.empty()) folders.push_back(system);
  if (std::string local = windows::KnownFolder(FOLDERID_LocalAppData); !local.empty())
    folders.push_back(InFolder(local, "Microsoft/Windows/Fonts"));
  std::string tried;
  for (const std::string& folder : folders) {
    try {
      return GameFontsIn(folder);
    } catch (const std::runtime_error&) {
      tried += (tried.empty() ? "" : ", ") + folder;
    }
  }
  throw std::runtime_error("the game's fonts (ipagp.ttf and ipag.ttf, IPAPGothic and IPAGothic) are in none of "
                           "these folders: " + tried);
}

}  // namespace miltea
