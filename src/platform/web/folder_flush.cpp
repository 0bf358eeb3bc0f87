// In the browser a file is written to memory; it lasts only once it is kept
// in the browser's IndexedDB. A save or a settings file that has just taken
// its name under the player's folder is kept there at once, so a tab closed
// right after a save keeps it: the page writes what changed in that folder,
// and only that (web/player_store.js), and says so under the picture while
// the browser refuses it.
#include "platform/posix/folder_flush.h"

#include <emscripten.h>

#include "platform/web/web_folders.h"

namespace miltea {

void FlushFolder(const std::string& folder) {
  const std::string player = web::kPlayerFolder;
  if (folder != player && !folder.starts_with(player + "/")) return;
  EM_ASM(
      {
        if (typeof Module !== 'undefined' && Module['milteaStore']) Module['milteaStore'].folderChanged(UTF8ToString($0));
      },
      folder.c_str());
}

}  // namespace miltea
