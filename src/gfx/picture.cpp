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
  // each trim moves the source and destination corners together.
  auto trim_low = [](int& d, int& s, int& size) {
    int cut = std::max({0, -d, -s});
    d += cut;
    s += cut;
    size -= cut;
  };
  trim_low(dx, sx, w);
  trim_low(dy, sy, h);
  w = std::min({w, dst.Width() - dx, src.Width() - sx});
  h = std::min({h, dst.Height() - dy, src.Height() - sy});
  if (w <= 0 || h <= 0) return;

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
