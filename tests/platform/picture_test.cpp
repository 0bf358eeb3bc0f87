#include "gfx/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "gfx/canvas.h"

namespace miltea {
namespace {

// A source whose pixel value tells where it came from: 0x00YYXX + base.
Picture Numbered(int w, int h, Pixel base) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.Set(x, y, base + (y << 8) + x);
  return p;
}

TEST(BitBltTest, RasterOpsCombineBitwise) {
  struct Case {
    RasterOp op;
    Pixel dst, src, expected;
  } cases[] = {
      {SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
      {SRCAND, 0xF0F0F0, 0x3C3C3C, 0x303030},
      {SRCPAINT, 0x0F0000, 0x00F000, 0x0FF000},
      {SRCAND, 0xFFFFFF, 0x000000, 0x000000},  // a mask's opaque pixel
      {SRCAND, 0x123456, 0xFFFFFF, 0x123456},  // a mask's clear pixel
  };
  for (const Case& c : cases) {
    Picture dst(2, 2, c.dst), src(2, 2, c.src);
    BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.op);
    EXPECT_EQ(dst.At(1, 1), c.expected) << static_cast<int>(c.op);
  }
}

TEST(BitBltTest, MaskThenColourDrawsOnlyTheSilhouette) {
  Picture screen(4, 1, 0x111111);
  Picture sheet(8, 1);
  // colour cell x 0..3: black where clear; mask cell x 4..7: black where opaque
  const Pixel colour[4] = {0, 0xFF0000, 0x00FF00, 0};
  const Pixel mask[4] = {0xFFFFFF, 0, 0, 0xFFFFFF};
  for (int x = 0; x < 4; ++x) {
    sheet.Set(x, 0, colour[x]);
    sheet.Set(4 + x, 0, mask[x]);
  }
  BitBlt(screen, 0, 0, 4, 1, sheet, 4, 0, SRCAND);
  BitBlt(screen, 0, 0, 4, 1, sheet, 0, 0, SRCPAINT);
  EXPECT_EQ(screen.At(0, 0), 0x111111u);
  EXPECT_EQ(screen.At(1, 0), 0xFF0000u);
  EXPECT_EQ(screen.At(2, 0), 0x00FF00u);
  EXPECT_EQ(screen.At(3, 0), 0x111111u);
}

TEST(BitBltTest, ClipsAtEveryEdgeOfBothPictures) {
  struct Case {
    const char* what;
    int dx, dy, w, h, sx, sy;
    int first_x, first_y;  // first destination pixel written
    int copied;            // number of pixels written
  } cases[] = {
      {"inside", 2, 2, 3, 3, 0, 0, 2, 2, 9},
      {"off the left by a whole sprite", -32, 0, 32, 32, 0, 0, -1, -1, 0},
      {"half off the left", -2, 0, 4, 1, 0, 0, 0, 0, 2},
      {"far above", 0, -70, 4, 4, 0, 0, -1, -1, 0},
      {"half above", 0, -3, 1, 4, 0, 0, 0, 0, 1},
      {"off the right and bottom", 8, 8, 4, 4, 0, 0, 8, 8, 4},
      {"source starts left of its picture", 0, 0, 3, 1, -2, 0, 2, 0, 1},
      {"source runs past its picture", 0, 0, 6, 1, 12, 0, 0, 0, 4},
      {"empty block", 1, 1, 0, 5, 0, 0, -1, -1, 0},
  };
  for (const Case& c : cases) {
    Picture dst(10, 10, 0xFFFFFFFF);
    Picture src = Numbered(16, 16, 0x10000);
    BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
    int written = 0, fx = -1, fy = -1;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        if (dst.At(x, y) != 0xFFFFFFFF) {
          if (written++ == 0) fx = x, fy = y;
          // Every written pixel came from the matching source pixel.
          int sx = x - c.dx + c.sx, sy = y - c.dy + c.sy;
          EXPECT_EQ(dst.At(x, y), src.At(sx, sy)) << c.what;
        }
    EXPECT_EQ(written, c.copied) << c.what;
    EXPECT_EQ(fx, c.first_x) << c.what;
    EXPECT_EQ(fy, c.first_y) << c.what;
  }
}

TEST(BitBltTest, OverlappingCopyWithinOnePictureReadsBeforeWriting) {
  Picture p = Numbered(6, 6, 0x10000);
  Picture original = p;
  BitBlt(p, 1, 1, 4, 4, p, 0, 0, SRCCOPY);
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) EXPECT_EQ(p.At(x, y), original.At(x - 1, y - 1));
  p = original;
  BitBlt(p, 0, 0, 4, 4, p, 1, 1, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.At(x, y), original.At(x + 1, y + 1));
}

// The background copy restores only what was drawn over since the same copy
// last ran. Whatever happens to either picture in between, the result must
// be what a whole copy gives: checked against plain per-pixel arithmetic over
// long random runs of every kind of write (sprites through masks, fills,
// single pixels, rows, writes to the background itself, other large copies,
// a picture replaced, more rectangles than are kept one by one). A window
// looking now and then copies only the rows written since it last looked,
// and must always have the whole picture.
TEST(BitBltTest, RepeatedBackgroundCopyEqualsAWholeCopyWhateverWasDrawnBetween) {
  constexpr int W = 16, H = 12;
  std::mt19937 rng(19);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto random_picture = [&](int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.Set(x, y, static_cast<Pixel>(rng()) & 0xFFFFFF);
    return p;
  };
  Picture background = random_picture(W, H), other = random_picture(W, H), sheet = random_picture(8, 8);
  Picture screen(W, H);
  std::vector<Pixel> expected(W * H, 0);
  std::vector<Pixel> window(W * H, 0xABCDEF);
  std::uint64_t window_identity = 0;
  auto model_blt = [&](int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        int x = dx + i, y = dy + j, u = sx + i, v = sy + j;
        if (!screen.Contains(x, y) || !src.Contains(u, v)) continue;
        Pixel& d = expected[y * W + x];
        Pixel s = src.At(u, v);
        d = op == SRCCOPY ? s : op == SRCAND ? (d & s) : (d | s);
      }
  };
  auto both_blt = [&](int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
    model_blt(dx, dy, w, h, src, sx, sy, op);
    BitBlt(screen, dx, dy, w, h, src, sx, sy, op);
  };
  for (int step = 0; step < 20000; ++step) {
    switch (any(0, 11)) {
      case 0: case 1: case 2:  // the background copy of every frame, the play area only
        both_blt(0, 0, W, H - 2, background, 0, 0, SRCCOPY);
        break;
      case 3: {  // a sprite: mask then colour, anywhere, partly off the edges too
        int x = any(-4, W), y = any(-4, H), w = any(1, 6), h = any(1, 6);
        both_blt(x, y, w, h, sheet, any(0, 4), any(0, 4), SRCAND);
        both_blt(x, y, w, h, sheet, any(0, 4), any(0, 4), any(0, 1) ? SRCPAINT : SRCCOPY);
        break;
      }
      case 4: {
        int x1 = any(-2, W), y1 = any(-2, H), x2 = any(-2, W + 2), y2 = any(-2, H + 2);
        Pixel c = static_cast<Pixel>(rng()) & 0xFFFFFF;
        screen.FillRect(x1, y1, x2, y2, c);
        for (int y = std::max(y1, 0); y < std::min(y2, H); ++y)
          for (int x = std::max(x1, 0); x < std::min(x2, W); ++x) expected[y * W + x] = c;
        break;
      }
      case 5:  // single pixels, enough now and then to pass the rectangles kept
        for (int n = any(1, 3) == 1 ? 120 : any(1, 4); n > 0; --n) {
          int x = any(0, W - 1), y = any(0, H - 1);
          Pixel c = static_cast<Pixel>(rng()) & 0xFFFFFF;
          screen.Set(x, y, c);
          expected[y * W + x] = c;
        }
        break;
      case 6: {  // a row written through its pointer
        int y = any(0, H - 1);
        Pixel* row = screen.Row(y);
        row[any(0, W - 1)] = 0x123456;
        for (int x = 0; x < W; ++x) expected[y * W + x] = row[x];
        break;
      }
      case 7:  // the background itself changes (a door redrawn)
        if (any(0, 1)) background.Set(any(0, W - 1), any(0, H - 1), static_cast<Pixel>(rng()) & 0xFFFFFF);
        else BitBlt(background, any(0, W - 4), any(0, H - 4), 4, 4, sheet, 0, 0, SRCCOPY);
        break;
      case 8:  // another large copy, from another picture or another place
        if (any(0, 1)) both_blt(0, 0, W, H - 2, other, 0, 0, SRCCOPY);
        else both_blt(0, 0, W, H - 2, background, 0, 1, SRCCOPY);
        break;
      case 9:  // the same size copy into a smaller area: a strip saved and restored
        both_blt(0, H - 2, W, 2, other, 0, 0, SRCCOPY);
        break;
      case 10:  // the pictures replaced by copies of themselves
        if (any(0, 1)) background = Picture(background);
        else screen = Picture(screen);
        break;
      case 11: {  // a copy within the screen
        int x = any(0, W - 4), y = any(0, H - 4);
        BitBlt(screen, x + 1, y, 3, 3, screen, x, y, SRCCOPY);
        for (int j = 0; j < 3; ++j)
          for (int i = 2; i >= 0; --i) expected[(y + j) * W + x + 1 + i] = expected[(y + j) * W + x + i];
        break;
      }
    }
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), std::as_const(screen).Pixels().begin())) << "step " << step;
    if (any(0, 2) == 0) {
      const Picture& shown = screen;
      const std::span<const std::uint8_t> written = shown.WrittenRows();
      for (int y = 0; y < H; ++y)
        if (shown.Identity() != window_identity || written[y] != 0)
          std::copy_n(shown.Row(y), W, window.begin() + y * W);
      window_identity = shown.Identity();
      shown.ForgetWrittenRows();
      ASSERT_EQ(window, expected) << "the window after step " << step;
    }
  }
}

TEST(CanvasTest, RectangleOutlinesWithPenFillsWithBrushAndExcludesRightAndBottom) {
  Canvas c(Picture(6, 6, 0x777777), nullptr);
  c.PenColor = 0x0000FF;
  c.BrushColor = 0x00FF00;
  c.Rectangle(1, 1, 5, 4);
  EXPECT_EQ(c.picture.At(1, 1), 0x0000FFu);
  EXPECT_EQ(c.picture.At(4, 3), 0x0000FFu);  // last column and row are the outline
  EXPECT_EQ(c.picture.At(2, 2), 0x00FF00u);
  EXPECT_EQ(c.picture.At(3, 2), 0x00FF00u);
  EXPECT_EQ(c.picture.At(5, 1), 0x777777u);  // x2 is outside
  EXPECT_EQ(c.picture.At(1, 4), 0x777777u);  // y2 is outside
  EXPECT_EQ(c.picture.At(0, 0), 0x777777u);
}

}  // namespace
}  // namespace miltea
