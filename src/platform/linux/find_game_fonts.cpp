// On Linux the fonts are wherever the system installed them: fontconfig knows.
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "platform/game_fonts.h"

namespace miltea {

namespace {

// The file of exactly this family: fontconfig would otherwise offer its
// nearest match, and the game's texts would be drawn in some other face.
std::string FindFontFile(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  if (match != nullptr) {
    FcChar8* matched_family = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(matched_family)) == family) {
      file = reinterpret_cast<char*>(path);
    }
    FcPatternDestroy(match);
  }
  if (file.empty())
    throw std::runtime_error(std::string("font \"") + family +
                             "\" not found (install fonts-ipafont-gothic)");
  return file;
}

}  // namespace

GameFonts FindGameFonts() {
  if (!FcInit()) throw std::runtime_error("fontconfig could not start");
  return GameFonts{FindFontFile("IPAPGothic"), FindFontFile("IPAGothic")};
}

}  // namespace miltea
