#include "gfx/picture.h"

#include <algorithm>
#include <cstring>

namespace miltea {

Picture::Picture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Picture::FillRect(int x1, int y1, int x2, int y2, Pixel colour) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  // Clipping can leave an edge past its opposite one (a rectangle wholly
  // off the picture): nothing to fill then.
  if (x1 >= x2 || y1 >= y2) return;
  for (int y = y1; y < y2; ++y) std::fill(Row(y) + x1, Row(y) + x2, colour);
}

namespace {

// Two different pictures never share pixels, so these loops vectorise.
void CombineRow(Pixel* __restrict d, const Pixel* __restrict s, int w, RasterOp op) {
  switch (op) {
    case RasterOp::SrcCopy:
      std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof(Pixel));
      break;
    case RasterOp::SrcAnd:
      for (int x = 0; x < w; ++x) d[x] &= s[x];
      break;
    case RasterOp::SrcPaint:
      for (int x = 0; x < w; ++x) d[x] |= s[x];
      break;
  }
}

}  // namespace

void BitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy,
            RasterOp op) {
  // Trim the block wherever either end of the copy falls outside its picture;
  // each trim moves the source and destination corners together. Counted in
  // 64 bits, so no position or size an int can hold overflows on the way.
  using Wide = long long;
  Wide wdx = dx, wdy = dy, wsx = sx, wsy = sy, ww = w, wh = h;
  auto trim_low = [](Wide& d, Wide& s, Wide& size) {
    Wide cut = std::max({Wide{0}, -d, -s});
    d += cut;
    s += cut;
    size -= cut;
  };
  trim_low(wdx, wsx, ww);
  trim_low(wdy, wsy, wh);
  ww = std::min({ww, dst.Width() - wdx, src.Width() - wsx});
  wh = std::min({wh, dst.Height() - wdy, src.Height() - wsy});
  if (ww <= 0 || wh <= 0) return;
  // Now every corner and size lies within both pictures.
  dx = static_cast<int>(wdx), dy = static_cast<int>(wdy), sx = static_cast<int>(wsx),
  sy = static_cast<int>(wsy), w = static_cast<int>(ww), h = static_cast<int>(wh);

  // A copy within one picture may overlap itself: then walk rows and pixels
  // in the order that reads each source pixel before it is overwritten.
  if (&dst == &src) {
    const bool backwards = dy > sy || (dy == sy && dx > sx);
    for (int i = 0; i < h; ++i) {
      int row = backwards ? h - 1 - i : i;
      const Pixel* s = src.Row(sy + row) + sx;
      Pixel* d = dst.Row(dy + row) + dx;
      for (int k = 0; k < w; ++k) {
        int x = backwards ? w - 1 - k : k;
        d[x] = op == RasterOp::SrcCopy ? s[x] : op == RasterOp::SrcAnd ? (d[x] & s[x]) : (d[x] | s[x]);
      }
    }
    return;
  }
  for (int row = 0; row < h; ++row)
    CombineRow(dst.Row(dy + row) + dx, src.Row(sy + row) + sx, w, op);
}

}  // namespace miltea
