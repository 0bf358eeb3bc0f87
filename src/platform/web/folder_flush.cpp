// In the browser a file is written to memory; it lasts only once it is copied
// to the browser's IndexedDB. A save or a settings file that has just taken
// its name under the player's folder is copied there at once, so a tab
// closed right after a save keeps it.
#include "platform/posix/folder_flush.h"

#include <emscripten.h>

#include "platform/web/web_folders.h"

namespace miltea {

void FlushFolder(const std::string& folder) {
  const std::string player = web::kPlayerFolder;
  if (folder != player && !folder.starts_with(player + "/")) return;
  // FS.syncfs(false) copies every changed file of the mounted folders to
  // IndexedDB; it finishes after this call returns, and says so only when
  // it fails: then the page tells the player (web/page.js).
  EM_ASM({
    if (typeof FS === 'undefined' || !FS.syncfs) return;
    FS.syncfs(false, function(error) {
      if (!error) return;
      err("miltea: the saves could not be kept in the browser's storage: " + error);
      if (typeof MilteaPage !== 'undefined') MilteaPage.storageProblem(String(error));
    });
  });
}

}  // namespace miltea
