// On Linux the fonts are wherever the system installed them: fontconfig knows.
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

#include "platform/game_fonts.h"

namespace miltea {

namespace {

// Whether any of the face's names is `family`. A face has one family name
// per language, and fontconfig puts first the one of the player's locale:
// under LANG=ja_JP the IPA fonts answer to "IPA Pゴシック" before "IPAPGothic".
bool FaceIsNamed(FcPattern* face, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(name)) return true;
  return false;
}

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
    FcChar8* path = nullptr;
    if (FaceIsNamed(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<char*>(path);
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
