// A POSIX path is the bytes FreeType opens (and maps) itself.
#include "gfx/font_face.h"

namespace miltea {

FT_Error OpenFontFace(FT_Library library, const std::string& path, FT_Face* face) {
  return FT_New_Face(library, path.c_str(), 0, face);
}

}  // namespace miltea
