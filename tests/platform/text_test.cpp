#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/shift_jis.h"
#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"
#include "support/data_dir.h"

namespace miltea {
namespace {

TEST(ShiftJisTest, DecodesCp932AndMarksDamagedBytes) {
  EXPECT_EQ(DecodeShiftJis("\x83\x7E\x83\x8B\x83\x65\x83\x41"), U"ミルテア");
  EXPECT_EQ(DecodeShiftJis("A\x87\x40"), U"A①");  // an NEC special character of CP932
  EXPECT_EQ(DecodeShiftJis("ok\x83"), U"ok・");    // cut-off double-byte character
  EXPECT_EQ(EncodeShiftJis("大地の剣"), std::string("\x91\xE5\x92\x6E\x82\xCC\x8C\x95"));
}

TEST(TextTest, ShiftJisLineIsDrawnInItsColourInsideItsCell) {
  FreeTypeText text(FindGameFonts());
  Canvas c(Picture(200, 40, 0x123456), &text);
  c.BrushColor = 0x000000;
  c.font = Font{FontFace::Proportional, 12, 0x00FF00};
  const std::string& line = Sjis("ミモ君（６歳）");
  TextExtent extent = text.Measure(c.font, line);
  c.TextOut(10, 5, line);

  // Size 12 at 96 dpi is a 16-pixel em; the cell is a little taller.
  EXPECT_GE(extent.height, 16);
  EXPECT_LE(extent.height, 24);
  EXPECT_GT(extent.width, 16 * 5);
  int glyph_pixels = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      Pixel p = c.picture.At(x, y);
      bool inside = x >= 10 && x < 10 + extent.width && y >= 5 && y < 5 + extent.height;
      if (!inside) {
        EXPECT_EQ(p, 0x123456u) << x << "," << y;
      } else {
        EXPECT_TRUE(p == 0x000000 || p == 0x00FF00) << "anti-aliased pixel at " << x << "," << y;
        glyph_pixels += p == 0x00FF00;
      }
    }
  EXPECT_GT(glyph_pixels, 100);
}

TEST(TextTest, FixedWidthFaceGivesFullWidthCharactersOneEm) {
  FreeTypeText text(FindGameFonts());
  Font panel{FontFace::Fixed, 14, 0xFFFFFF};
  int one = text.Measure(panel, Sjis("あ")).width;
  EXPECT_EQ(text.Measure(panel, Sjis("あいうえお")).width, 5 * one);
  // 14 points is a 19-pixel em: full width 19, half width rounds to 9 or 10.
  EXPECT_EQ(one, 19);
  EXPECT_NEAR(text.Measure(panel, Sjis("A")).width, one / 2.0, 1.0);
}

TEST(TextTest, TextAtTheEdgeIsClipped) {
  FreeTypeText text(FindGameFonts());
  Canvas c(Picture(20, 10, 0), &text);
  c.font = Font{FontFace::Proportional, 16, 0xFFFFFF};
  c.TextOut(-10, -8, Sjis("はじめから"));  // must not write outside the picture
  c.TextOut(15, 5, Sjis("はじめから"));
  SUCCEED();
}

// Where no font service is asked, the two files come from a folder: the
// same files there draw the same text, and a missing one is named.
TEST(TextTest, FontsFromAFolderDrawAsTheSystemsFontsDo) {
  namespace fs = std::filesystem;
  const GameFonts system = FindGameFonts();
  testing::DataDir scratch;
  // A folder name outside ASCII: every system opens it by its UTF-8 name.
  const fs::path folder = fs::path(scratch.path()) / fs::path(u8"フォント 太郎");
  const std::u8string utf8 = folder.u8string();
  const std::string folder_name(utf8.begin(), utf8.end());
  fs::create_directories(folder);
  fs::copy_file(system.proportional, folder / "ipagp.ttf");
  try {
    GameFontsIn(folder_name);
    ADD_FAILURE() << "a folder without ipag.ttf was taken";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("ipag.ttf"), std::string::npos) << e.what();
  }
  fs::copy_file(system.fixed, folder / "ipag.ttf");

  FreeTypeText from_system(system), from_folder(GameFontsIn(folder_name));
  for (FontFace face : {FontFace::Proportional, FontFace::Fixed}) {
    Font font{face, 12, 0xFFFFFF};
    Picture a(200, 30, 0), b(200, 30, 0);
    from_system.Draw(a, 2, 2, font, 0, Sjis("ミルテア 1.0"));
    from_folder.Draw(b, 2, 2, font, 0, Sjis("ミルテア 1.0"));
    EXPECT_EQ(from_folder.Measure(font, Sjis("ミルテア")).width, from_system.Measure(font, Sjis("ミルテア")).width);
    EXPECT_TRUE(std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin()));
  }
}

}  // namespace
}  // namespace miltea
