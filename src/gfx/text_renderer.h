// Draws Shift-JIS text into a Picture with the IPA Gothic fonts, without
// anti-aliasing, the way the game writes its texts: a character cell as tall
// as the font's line, filled with the background colour, glyphs in the text
// colour on top.
#pragma once

#include <memory>
#include <string>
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
  // Finds the fonts through fontconfig; throws std::runtime_error naming the
  // font that is missing.
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  TextExtent Measure(const Font& font, std::string_view sjis) const;
  // Writes at (x, y), the top-left of the character cell; the cell is filled
  // with `background` first. Clipped to the picture.
  void Draw(Picture& picture, int x, int y, const Font& font, Pixel background,
            std::string_view sjis) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace miltea
