// How the game writes its texts into a picture: Shift-JIS lines in one of two
// Gothic faces, without anti-aliasing, a character cell as tall as the font's
// line filled with the background colour and the glyphs in the text colour on
// top. The platform hands the game one (Platform::Text); FreeTypeText
// (gfx/freetype_text.h) draws with the IPA Gothic fonts.
#pragma once

#include <string_view>

#include "gfx/picture.h"

namespace miltea {

enum class FontFace {
  Proportional,  // the screen's Gothic (IPAPGothic)
  Fixed,         // the message panel's fixed-width Gothic (IPAGothic)
};

struct Font {
  FontFace face = FontFace::Proportional;
  int size = 9;  // points at 96 dpi
  Pixel color = 0x000000;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  virtual TextExtent Measure(const Font& font, std::string_view sjis) const = 0;
  // Writes at (x, y), the top-left of the character cell; the cell is filled
  // with `background` first. Clipped to the picture.
  virtual void Draw(Picture& picture, int x, int y, const Font& font, Pixel background,
                    std::string_view sjis) const = 0;
};

}  // namespace miltea
