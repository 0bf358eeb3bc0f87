// Clipping turned inside out: rectangles, copies and text that lie wholly off
// the picture, or so narrow that trimming their border leaves the left edge
// past the right one, or at the far ends of what an int holds. Each touches
// nothing outside what it covers (under AddressSanitizer, not even a read).
#include <gtest/gtest.h>

#include <climits>

#include "gfx/canvas.h"
#include "gfx/shift_jis.h"
#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"

namespace miltea {
namespace {

constexpr Pixel kGround = 0x123456, kPen = 0xFF0000, kBrush = 0x00FF00;

// How many pixels of `p` differ from the ground.
int Changed(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) n += p.At(x, y) != kGround;
  return n;
}

TEST(RasterClippingTest, FillsThatClippingTurnsInsideOutFillNothing) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {
      {12, 0, 20, 5},  {-9, 0, -1, 5},  {0, 12, 5, 20},     {0, -9, 5, -1},  {5, 0, 3, 5},
      {3, 4, 3, 9},    {INT_MIN, 0, INT_MIN + 1, 5},      {INT_MAX - 1, 0, INT_MAX, 5},
      {INT_MAX, INT_MAX, INT_MIN, INT_MIN},               {0, INT_MIN, 10, -5},
  };
  for (const Case& c : cases) {
    Picture p(10, 10, kGround);
    p.FillRect(c.x1, c.y1, c.x2, c.y2, kBrush);
    EXPECT_EQ(Changed(p), 0) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  Picture p(10, 10, kGround);
  p.FillRect(INT_MIN, 8, INT_MAX, INT_MAX, kBrush);  // the two bottom rows, clipped
  EXPECT_EQ(Changed(p), 20);
}

TEST(RasterClippingTest, ARectangleOneOrTwoPixelsWideIsOnlyItsOutline) {
  for (int width : {1, 2}) {
    Canvas c(Picture(10, 10, kGround), nullptr);
    c.PenColor = kPen;
    c.BrushColor = kBrush;
    c.Rectangle(3, 2, 3 + width, 8);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        bool inside = x >= 3 && x < 3 + width && y >= 2 && y < 8;
        EXPECT_EQ(c.picture.At(x, y), inside ? kPen : kGround) << width << ": " << x << "," << y;
      }
  }
  Canvas c(Picture(10, 10, kGround), nullptr);
  c.Rectangle(9, 9, 10, 10);      // one pixel in the corner
  c.Rectangle(-5, -5, -4, -4);    // one pixel off the picture
  c.Rectangle(INT_MAX - 1, 0, INT_MAX, 10);
  EXPECT_EQ(Changed(c.picture), 1);
}

TEST(RasterClippingTest, CopiesFromAnywhereAnIntReachesCopyOnlyWhatOverlaps) {
  Picture src(8, 8, 0xABCDEF);
  struct Case {
    int dx, dy, w, h, sx, sy, changed;
  } cases[] = {
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0},
      {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0},
      {INT_MAX, 0, INT_MAX, 8, 0, 0, 0},
      {-4, -4, INT_MAX, INT_MAX, 0, 0, 16},   // the 4x4 of src below and right of (4, 4)
      {2, 2, INT_MIN, 5, 0, 0, 0},
      {5, 5, 100, 100, -2, -2, 9},            // moved to (7, 7) by the source's edge, 3x3 left
  };
  for (const Case& c : cases) {
    Picture dst(10, 10, kGround);
    BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
    BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, SRCPAINT);
    EXPECT_EQ(Changed(dst), c.changed) << c.dx << "," << c.dy << " " << c.w << "x" << c.h;
  }
}

TEST(RasterClippingTest, TextWhollyOffThePictureDrawsNothing) {
  FreeTypeText text(FindGameFonts());
  const std::string& line = Sjis("ミモ君（６歳）の大地の剣");
  struct Case {
    int x, y;
  } cases[] = {{1000, 2}, {-1000, 2}, {2, 500}, {2, -500}, {INT_MAX, 0}, {INT_MIN, 0},
               {0, INT_MAX}, {0, INT_MIN}, {INT_MAX - 5, INT_MAX - 5}};
  for (const Case& c : cases) {
    Canvas canvas(Picture(40, 30, kGround), &text);
    canvas.font = Font{FontFace::Fixed, 12, kPen};
    canvas.BrushColor = kBrush;
    canvas.TextOut(c.x, c.y, line);
    EXPECT_EQ(Changed(canvas.picture), 0) << c.x << "," << c.y;
  }
  // Half on: only the part over the picture is drawn.
  Canvas canvas(Picture(40, 30, kGround), &text);
  canvas.font = Font{FontFace::Fixed, 12, kPen};
  canvas.TextOut(-30, -8, line);
  EXPECT_GT(Changed(canvas.picture), 0);
}

}  // namespace
}  // namespace miltea
