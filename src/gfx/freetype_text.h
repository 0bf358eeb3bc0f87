// The game's text drawn by FreeType from the two IPA Gothic font files.
#pragma once

#include <memory>

#include "gfx/text_renderer.h"
#include "gfx/font_files.h"

namespace miltea {

class FreeTypeText final : public TextRenderer {
 public:
  // Throws std::runtime_error naming a font file that cannot be opened.
  explicit FreeTypeText(const GameFonts& fonts);
  ~FreeTypeText() override;
  FreeTypeText(const FreeTypeText&) = delete;
  FreeTypeText& operator=(const FreeTypeText&) = delete;

  TextExtent Measure(const Font& font, std::string_view sjis) const override;
  void Draw(Picture& picture, int x, int y, const Font& font, Pixel background,
            std::string_view sjis) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace miltea
