// A picture with the drawing state the game sets on it: pen, brush and font.
// Rectangle and text follow the look of the window system the game was made
// for: outlines in the pen colour, fills in the brush colour, right and bottom
// edges excluded, text over an opaque brush-coloured cell.
#pragma once

#include <string_view>

#include "gfx/picture.h"
#include "gfx/text_renderer.h"

namespace miltea {

class Canvas {
 public:
  Canvas() = default;
  Canvas(Picture picture, const TextRenderer* text) : picture(std::move(picture)), text_(text) {}

  Picture picture;
  Pixel PenColor = 0x000000;
  Pixel BrushColor = 0xFFFFFF;
  Font font;

  void SetTextRenderer(const TextRenderer* text) { text_ = text; }

  // Outline in the pen colour, interior in the brush colour; covers
  // [x1, x2) x [y1, y2).
  void Rectangle(int x1, int y1, int x2, int y2);
  // Brush only, over [x1, x2) x [y1, y2).
  void FillRect(int x1, int y1, int x2, int y2);
  // Shift-JIS bytes at (x, y) in the canvas font over the brush colour.
  void TextOut(int x, int y, std::string_view sjis);

 private:
  const TextRenderer* text_ = nullptr;
};

}  // namespace miltea
