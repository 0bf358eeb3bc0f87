// A font file opened as a FreeType face by its UTF-8 path, the way this
// system names files (src/platform/<os>/font_face.cpp): FreeType's own way
// takes the path in the system's narrow code page, which on Windows is UTF-8
// only from Windows 10 1903 on, with the program's manifest asking for it.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace miltea {

// FreeType's error; 0 when *face is open (FT_Done_Face closes the file).
FT_Error OpenFontFace(FT_Library library, const std::string& path, FT_Face* face);

}  // namespace miltea
