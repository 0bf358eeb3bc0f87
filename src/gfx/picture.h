// An off-screen picture of 32-bit pixels and the three raster copies the game
// draws with. Pixels are 0x00RRGGBB; masks are black (0) where a sprite is
// opaque and white (0xFFFFFF) elsewhere, so AND-then-OR draws it transparently.
//
// Every frame of play starts by copying the room's background over the whole
// play area, and most of that area is the same as the frame before. So a
// picture remembers the last large SRCCOPY it received (from which picture,
// as that picture stood then, and where) and the rectangles written into that
// area since; the same copy again, from a source not written since, restores
// only those rectangles. The pixels come out exactly as a whole copy leaves
// them, at a fraction of the cost.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace miltea {

using Pixel = std::uint32_t;

enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };
inline constexpr RasterOp SRCCOPY = RasterOp::SrcCopy;
inline constexpr RasterOp SRCAND = RasterOp::SrcAnd;
inline constexpr RasterOp SRCPAINT = RasterOp::SrcPaint;

class Picture {
 public:
  Picture();
  Picture(int width, int height, Pixel fill = 0);
  // A copy or a moved picture is a new picture: nothing remembered about it
  // carries over to the other.
  Picture(const Picture& other);
  Picture(Picture&& other) noexcept;
  Picture& operator=(const Picture& other);
  Picture& operator=(Picture&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Unchecked access: callers clip first (BitBlt, FillRect and the text renderer do).
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, Pixel p) {
    Touch(x, y, x + 1, y + 1);
    pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
  }
  // Writable access counts as a write to the whole row or picture.
  Pixel* Row(int y) {
    Touch(0, y, width_, y + 1);
    return RawRow(y);
  }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  std::span<Pixel> Pixels() {
    Touch(0, 0, width_, height_);
    return pixels_;
  }

  // Fills [x1,x2) x [y1,y2), clipped to the picture.
  void FillRect(int x1, int y1, int x2, int y2, Pixel colour);

  // For a window showing this picture: which rows have been written since it
  // last forgot them (1 for a written row; every row of a new picture). Only
  // those rows can differ from what it shows, so it compares no other. This is
  // bookkeeping about the picture, not part of it: forgetting leaves the
  // pixels as they are, hence const.
  std::span<const std::uint8_t> WrittenRows() const { return written_rows_; }
  void ForgetWrittenRows() const { std::fill(written_rows_.begin(), written_rows_.end(), std::uint8_t{0}); }
  // Never the same for two pictures, nor for one picture after it was
  // assigned: a viewer tells by it whether it still shows the same picture.
  std::uint64_t Identity() const { return identity_; }

 private:
  friend void BitBlt(Picture&, int, int, int, int, const Picture&, int, int, RasterOp);

  struct Area {
    int x1, y1, x2, y2;  // [x1,x2) x [y1,y2)
  };
  // The last large SRCCOPY into this picture: `source` is the identity of the
  // picture it came from (0: none remembered), `source_writes` that picture's
  // write count at the time.
  struct Remembered {
    std::uint64_t source = 0;
    std::uint64_t source_writes = 0;
    int dx = 0, dy = 0, w = 0, h = 0, sx = 0, sy = 0;
  };

  Pixel* RawRow(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  // A write to [x1,x2) x [y1,y2), already inside the picture.
  void Touch(int x1, int y1, int x2, int y2) {
    ++writes_;
    MarkRowsWritten(y1, y2);
    if (copy_.source != 0) NoteDrawnOver(x1, y1, x2, y2);
  }
  void MarkRowsWritten(int y1, int y2) {
    for (int y = y1; y < y2; ++y) written_rows_[static_cast<std::size_t>(y)] = 1;
  }
  void NoteDrawnOver(int x1, int y1, int x2, int y2);
  void ForgetCopy();

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  std::uint64_t identity_;
  std::uint64_t writes_ = 0;
  Remembered copy_;
  std::vector<Area> drawn_over_;  // inside copy_'s destination area
  bool all_drawn_over_ = false;   // too many rectangles to keep: all of it
  mutable std::vector<std::uint8_t> written_rows_;  // one per row, see WrittenRows
};

// Copies the w x h block at (sx,sy) of src to (dx,dy) of dst, combining bitwise.
// Clipped against both pictures: a block that hangs off either edge copies only
// the part that lies inside both, so negative positions are fine.
void BitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy,
            RasterOp op);

}  // namespace miltea
