#include "gfx/picture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace miltea {

namespace {

// Every picture gets an identity of its own, never reused, so a remembered
// source can only match the very picture it was.
std::uint64_t NewIdentity() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Rectangles drawn over since the remembered copy, kept one by one up to this
// many (a busy frame of play draws about fifty); past it the whole area counts.
constexpr std::size_t kMostRectangles = 96;

}  // namespace

Picture::Picture() : identity_(NewIdentity()) {}

Picture::Picture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill),
      identity_(NewIdentity()),
      written_rows_(static_cast<std::size_t>(height_), 1) {}

Picture::Picture(const Picture& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      identity_(NewIdentity()),
      written_rows_(static_cast<std::size_t>(height_), 1) {}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      identity_(NewIdentity()),
      written_rows_(std::move(other.written_rows_)) {
  std::fill(written_rows_.begin(), written_rows_.end(), std::uint8_t{1});
  other.width_ = other.height_ = 0;
  other.pixels_.clear();
  other.written_rows_.clear();
  other.identity_ = NewIdentity();
  other.ForgetCopy();
}

Picture& Picture::operator=(const Picture& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  identity_ = NewIdentity();
  written_rows_.assign(static_cast<std::size_t>(height_), 1);
  ForgetCopy();
  return *this;
}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  identity_ = NewIdentity();
  written_rows_.assign(static_cast<std::size_t>(height_), 1);
  ForgetCopy();
  other.width_ = other.height_ = 0;
  other.pixels_.clear();
  other.written_rows_.clear();
  other.identity_ = NewIdentity();
  other.ForgetCopy();
  return *this;
}

void Picture::ForgetCopy() {
  copy_ = Remembered{};
  drawn_over_.clear();
  all_drawn_over_ = false;
}

void Picture::NoteDrawnOver(int x1, int y1, int x2, int y2) {
  x1 = std::max(x1, copy_.dx);
  y1 = std::max(y1, copy_.dy);
  x2 = std::min(x2, copy_.dx + copy_.w);
  y2 = std::min(y2, copy_.dy + copy_.h);
  if (x1 >= x2 || y1 >= y2 || all_drawn_over_) return;
  // A sprite draws its mask and then its colour over the same cell, and text
  // its letters inside the box it has just filled: one rectangle for both.
  if (!drawn_over_.empty()) {
    const Area& last = drawn_over_.back();
    if (x1 >= last.x1 && y1 >= last.y1 && x2 <= last.x2 && y2 <= last.y2) return;
  }
  if (drawn_over_.size() == kMostRectangles) {
    drawn_over_.clear();
    all_drawn_over_ = true;
    return;
  }
  drawn_over_.push_back({x1, y1, x2, y2});
}

void Picture::FillRect(int x1, int y1, int x2, int y2, Pixel colour) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  // Clipping can leave an edge past its opposite one (a rectangle wholly
  // off the picture): nothing to fill then.
  if (x1 >= x2 || y1 >= y2) return;
  Touch(x1, y1, x2, y2);
  for (int y = y1; y < y2; ++y) std::fill(RawRow(y) + x1, RawRow(y) + x2, colour);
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
    dst.Touch(dx, dy, dx + w, dy + h);
    const bool backwards = dy > sy || (dy == sy && dx > sx);
    for (int i = 0; i < h; ++i) {
      int row = backwards ? h - 1 - i : i;
      const Pixel* s = src.Row(sy + row) + sx;
      Pixel* d = dst.RawRow(dy + row) + dx;
      for (int k = 0; k < w; ++k) {
        int x = backwards ? w - 1 - k : k;
        d[x] = op == RasterOp::SrcCopy ? s[x] : op == RasterOp::SrcAnd ? (d[x] & s[x]) : (d[x] | s[x]);
      }
    }
    return;
  }
  auto copy_block = [&](int x1, int y1, int x2, int y2) {
    dst.MarkRowsWritten(y1, y2);
    for (int y = y1; y < y2; ++y)
      CombineRow(dst.RawRow(y) + x1, src.Row(y - dy + sy) + (x1 - dx + sx), x2 - x1, op);
  };
  if (op == RasterOp::SrcCopy) {
    Picture::Remembered& last = dst.copy_;
    const Picture::Remembered now{src.identity_, src.writes_, dx, dy, w, h, sx, sy};
    if (last.source == now.source && last.source_writes == now.source_writes && last.dx == dx &&
        last.dy == dy && last.w == w && last.h == h && last.sx == sx && last.sy == sy) {
      // The same copy again, from a source that has not changed: only what
      // was drawn over since differs.
      if (dst.all_drawn_over_) copy_block(dx, dy, dx + w, dy + h);
      else
        for (const Picture::Area& a : dst.drawn_over_) copy_block(a.x1, a.y1, a.x2, a.y2);
      ++dst.writes_;
      dst.drawn_over_.clear();
      dst.all_drawn_over_ = false;
      return;
    }
    // A copy at least as large as the remembered one is remembered instead;
    // a sprite's small opaque copy is only drawing over.
    if (last.source == 0 || static_cast<Wide>(w) * h >= static_cast<Wide>(last.w) * last.h) {
      copy_block(dx, dy, dx + w, dy + h);
      ++dst.writes_;
      last = now;
      dst.drawn_over_.clear();
      dst.all_drawn_over_ = false;
      return;
    }
  }
  dst.Touch(dx, dy, dx + w, dy + h);
  copy_block(dx, dy, dx + w, dy + h);
}

}  // namespace miltea
