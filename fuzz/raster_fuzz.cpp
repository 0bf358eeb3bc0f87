// The raster layer: BitBlt, FillRect, Rectangle and TextOut with rectangles
// anywhere an int reaches, including ones that clipping turns inside out, on
// pictures of any small size, a picture copied onto itself included.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"

using namespace miltea;

namespace {

// Mostly near the pictures, sometimes at the far ends of an int.
int Coordinate(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return in.ConsumeIntegral<int>();
    case 1: return INT_MAX - in.ConsumeIntegralInRange(0, 40);
    case 2: return INT_MIN + in.ConsumeIntegralInRange(0, 40);
    default: return in.ConsumeIntegralInRange(-80, 80);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FreeTypeText text(FindGameFonts());
  FuzzedDataProvider in(data, size);
  Canvas a(Picture(in.ConsumeIntegralInRange(0, 40), in.ConsumeIntegralInRange(0, 40), 0x123456), &text);
  Picture b(in.ConsumeIntegralInRange(0, 40), in.ConsumeIntegralInRange(0, 40), 0xFFFFFF);
  for (int op = 0; op < 16 && in.remaining_bytes() > 0; ++op) {
    a.PenColor = in.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    a.BrushColor = in.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    int x1 = Coordinate(in), y1 = Coordinate(in), x2 = Coordinate(in), y2 = Coordinate(in);
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: a.picture.FillRect(x1, y1, x2, y2, a.BrushColor); break;
      case 1: a.Rectangle(x1, y1, x2, y2); break;
      case 2: a.FillRect(x1, y1, x2, y2); break;
      case 3: {
        RasterOp ops[] = {SRCCOPY, SRCAND, SRCPAINT};
        RasterOp rop = ops[in.ConsumeIntegralInRange(0, 2)];
        bool self = in.ConsumeBool();
        BitBlt(a.picture, x1, y1, x2, y2, self ? a.picture : b, Coordinate(in), Coordinate(in), rop);
        break;
      }
      case 4: BitBlt(b, x1, y1, x2, y2, a.picture, Coordinate(in), Coordinate(in), SRCPAINT); break;
      case 5: {
        a.font.face = in.ConsumeBool() ? FontFace::Fixed : FontFace::Proportional;
        a.font.size = in.ConsumeIntegralInRange(-2, 30);  // the game draws at 9 to 14 points
        a.TextOut(x1, y1, in.ConsumeRandomLengthString(24));
        break;
      }
    }
  }
  return 0;
}
