#include "platform/game_fonts.h"

#include <stdexcept>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace miltea {

GameFonts GameFontsIn(const std::string& folder, const char* proportional, const char* fixed) {
  // Through the system's own file calls, which take any UTF-8 path.
  auto file = [&](const char* name) {
    std::string path = InFolder(folder, name);
    std::string why;
    if (!ReadFileStart(path, 0, &why)) throw std::runtime_error("font file " + Quoted(path) + " not found (" + why + ")");
    return path;
  };
  return GameFonts{file(proportional), file(fixed)};
}

}  // namespace miltea
