// An off-screen picture of 32-bit pixels and the three raster copies the game
// draws with. Pixels are 0x00RRGGBB; masks are black (0) where a sprite is
// opaque and white (0xFFFFFF) elsewhere, so AND-then-OR draws it transparently.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace miltea {

using Pixel = std::uint32_t;

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Pixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Unchecked access: callers clip first (BitBlt, FillRect and the text renderer do).
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  std::span<Pixel> Pixels() { return pixels_; }

  // Fills [x1,x2) x [y1,y2), clipped to the picture.
  void FillRect(int x1, int y1, int x2, int y2, Pixel colour);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };
inline constexpr RasterOp SRCCOPY = RasterOp::SrcCopy;
inline constexpr RasterOp SRCAND = RasterOp::SrcAnd;
inline constexpr RasterOp SRCPAINT = RasterOp::SrcPaint;

// Copies the w x h block at (sx,sy) of src to (dx,dy) of dst, combining bitwise.
// Clipped against both pictures: a block that hangs off either edge copies only
// the part that lies inside both, so negative positions are fine.
void BitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy,
            RasterOp op);

}  // namespace miltea
