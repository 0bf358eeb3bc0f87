/*
 * Paints shapes and text on the picture with the canvas's current colours and font.
 */
#include "gfx/canvas.h"

namespace miltea {

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  picture.FillRect(x1, y1, x2, y2, PenColor);
  // Empty at one or two pixels across: all outline.
  picture.FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BrushColor);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) { picture.FillRect(x1, y1, x2, y2, BrushColor); }

void Canvas::TextOut(int x, int y, std::string_view sjis) {
  if (text_ != nullptr) text_->Draw(picture, x, y, font, BrushColor, sjis);
}

}  // namespace miltea
