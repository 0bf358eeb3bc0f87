/*
 * Builds the full paths of the two font files in a given folder and checks both, so that a missing
 * one fails here with its path.
 */
#include "platform/game_fonts.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace miltea {

GameFonts GameFontsIn(const std::string& folder) {
  auto file = [&](const char* name) {
    std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
      throw std::runtime_error("font file \"" + path.string() + "\" not found");
    return path.string();
  };
  return GameFonts{file("ipagp.ttf"), file("ipag.ttf")};
}

}  // namespace miltea
