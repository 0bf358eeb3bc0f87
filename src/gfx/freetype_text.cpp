/*
 * Turns Shift-JIS text into one-bit glyphs and sets their pixels in a Picture. Measure and Draw
 * both decode the string, then ask Impl for the cell metrics and each character's glyph, which are
 * worked out on first use and kept as long as the object lives. The const methods still change
 * these maps and the size set on the shared faces, without a lock, so calls on one object must not
 * overlap.
 */
#include "gfx/freetype_text.h"

#include "gfx/shift_jis.h"
#include "gfx/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <vector>

namespace miltea {

namespace {

// left runs from the pen to the first column, top from the baseline up to the first row. A space
// has no bits but still has its advance.
struct Glyph {
  int left = 0, top = 0, width = 0, rows = 0, pitch = 0, advance = 0;
  std::vector<unsigned char> bits;  // one bit per pixel, rows of `pitch` bytes
};

// The cell metrics of one face at one size, in pixels.
struct Metrics {
  int ascent = 0;
  int height = 0;
};

}  // namespace

struct FreeTypeText::Impl {
  FT_Library library = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};
  // Adding to a map moves no other entry, so references handed out earlier stay valid.
  mutable std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;
  mutable std::map<std::pair<int, int>, Metrics> metrics;

  // Also when the constructor gives up half-way.
  ~Impl() {
    // Faces go before the library, which would otherwise destroy them itself and leave these
    // pointers dangling.
    for (FT_Face f : faces)
      if (f != nullptr) FT_Done_Face(f);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  // Points to pixels at 96 per inch, rounded to nearest: 14 points give 1380 / 72 = 19.
  static int PixelsPerEm(int points) { return (points * 96 + 36) / 72; }

  FT_Face Face(FontFace face, int points) const {
    FT_Face f = faces[face == FontFace::Fixed ? 1 : 0];
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(PixelsPerEm(points)));
    return f;
  }

  const Metrics& MetricsFor(FontFace face, int points) const {
    auto key = std::make_pair(static_cast<int>(face), points);
    auto it = metrics.find(key);
    if (it != metrics.end()) return it->second;
    FT_Face f = faces[face == FontFace::Fixed ? 1 : 0];
    int em = PixelsPerEm(points);
    Metrics m;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    int upem = f->units_per_EM > 0 ? f->units_per_EM : 1000;
    int asc = os2 ? os2->usWinAscent : f->ascender;
    // FreeType's descender is negative below the baseline, usWinDescent positive.
    int desc = os2 ? os2->usWinDescent : -f->descender;
    // Font units to pixels, rounded: 880 of 1000 units at 19 pixels give 17220 / 1000 = 17.
    m.ascent = (asc * em + upem / 2) / upem;
    m.height = m.ascent + (desc * em + upem / 2) / upem;
    return metrics.emplace(key, m).first->second;
  }

  const Glyph& GlyphFor(FontFace face, int points, char32_t code) const {
    auto key = std::make_tuple(static_cast<int>(face), points, code);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    FT_Face f = Face(face, points);
    // A failed load is cached too, as an empty glyph with no advance.
    if (FT_Load_Char(f, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
      const FT_Bitmap& bm = f->glyph->bitmap;
      g.left = f->glyph->bitmap_left;
      g.top = f->glyph->bitmap_top;
      g.width = static_cast<int>(bm.width);
      g.rows = static_cast<int>(bm.rows);
      // The advance comes in 64ths of a pixel; adding 32 rounds it.
      g.advance = static_cast<int>((f->glyph->advance.x + 32) >> 6);
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO && bm.pitch > 0) {
        g.pitch = bm.pitch;
        // The face's glyph slot is reused by the next load, so the bits are copied out.
        g.bits.assign(bm.buffer, bm.buffer + static_cast<std::size_t>(bm.pitch) * bm.rows);
      } else {
        g.width = g.rows = 0;
      }
    }
    return glyphs.emplace(key, std::move(g)).first->second;
  }
};

FreeTypeText::FreeTypeText(const GameFonts& fonts) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType could not start");
  // The order must match the index Face and MetricsFor use: 0 proportional, 1 fixed.
  const std::string* files[2] = {&fonts.proportional, &fonts.fixed};
  for (int i = 0; i < 2; ++i) {
    if (OpenFontFace(impl_->library, *files[i], &impl_->faces[i]) != 0)
      throw std::runtime_error("font file " + *files[i] + " could not be opened");
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FreeTypeText::~FreeTypeText() = default;

TextExtent FreeTypeText::Measure(const Font& font, std::string_view sjis) const {
  const Metrics& m = impl_->MetricsFor(font.face, font.size);
  int width = 0;
  for (char32_t c : DecodeShiftJis(sjis)) width += impl_->GlyphFor(font.face, font.size, c).advance;
  return {width, m.height};
}

void FreeTypeText::Draw(Picture& picture, int x, int y, const Font& font, Pixel background,
                        std::string_view sjis) const {
  if (font.size <= 0) return;
  const Metrics& m = impl_->MetricsFor(font.face, font.size);
  std::u32string text = DecodeShiftJis(sjis);
  // Positions are counted in 64 bits: text may start anywhere an int reaches
  // and run on past it, and all that lies off the picture is clipped.
  using Wide = long long;
  Wide width = 0;
  for (char32_t c : text) width += impl_->GlyphFor(font.face, font.size, c).advance;
  auto to_int = [](Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); };
  // The whole cell is filled first, since the glyph loop sets only the letters' own pixels.
  picture.FillRect(x, y, to_int(Wide{x} + width), to_int(Wide{y} + m.height), background);

  Wide pen = x;
  const Wide baseline = Wide{y} + m.ascent;
  for (char32_t c : text) {
    const Glyph& g = impl_->GlyphFor(font.face, font.size, c);
    for (int row = 0; row < g.rows; ++row) {
      Wide py = baseline - g.top + row;
      if (py < 0 || py >= picture.Height()) continue;
      const unsigned char* bits = g.bits.data() + static_cast<std::size_t>(row) * g.pitch;
      for (int col = 0; col < g.width; ++col) {
        Wide px = pen + g.left + col;
        if (px < 0 || px >= picture.Width()) continue;
        // The leftmost pixel is the highest bit: column 10 is byte 1, mask 0x20.
        if (bits[col >> 3] & (0x80 >> (col & 7)))
          picture.Set(static_cast<int>(px), static_cast<int>(py), font.color);
      }
    }
    pen += g.advance;
  }
}

}  // namespace miltea
