// The messages are CP932, Shift-JIS as the game's system wrote it: "～" at
// 8160 and "＼" at 815F, trail bytes that look like "\" (5C) or "@" (40),
// the NEC special rows and the IBM extensions. A line of them is decoded and
// drawn whole; a byte that is no character draws as one mark and the rest of
// the line still follows.
#include <gtest/gtest.h>

#include "gfx/canvas.h"
#include "gfx/shift_jis.h"
#include "gfx/freetype_text.h"
#include "platform/game_fonts.h"
#include "support/utf8.h"

namespace miltea {
namespace {

TEST(Cp932TextTest, DecodesTheCharactersPlainShiftJisLacksOrReadsOtherwise) {
  struct Case {
    const char* bytes;
    std::u32string text;
  } cases[] = {
      {"\x81\x60", U"～"},                 // FULLWIDTH TILDE, not the wave dash
      {"\x81\x5F", U"＼"},                 // FULLWIDTH REVERSE SOLIDUS
      {"\x83\x5C\x5C", U"ソ\\"},           // 5C as a trail byte, then as ASCII
      {"\x95\x5C\x8E\xA6", U"表示"},       // another 5C trail
      {"\x87\x40\x87\x90", U"①≒"},         // NEC row 13
      {"\xED\x40\xEE\xEF", U"纊ⅰ"},        // NEC-selected IBM extensions
      {"\xFA\x40\xFA\x55", U"ⅰ￤"},        // IBM extensions
      {"\x81\x50", U"￣"},
      {"~\x7E", U"~~"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeShiftJis(c.bytes), c.text) << c.bytes;
  // What the game writes comes back the same way.
  EXPECT_EQ(EncodeShiftJis("ソ～＼①ⅰ"), "\x83\x5C\x81\x60\x81\x5F\x87\x40\xFA\x40");
}

TEST(Cp932TextTest, AByteThatIsNoCharacterIsOneMarkAndTheLineGoesOn) {
  struct Case {
    std::string bytes;
    std::u32string text;
  } cases[] = {
      {"A\x80" "B", U"A・B"},
      {"A\xA0" "B", U"A・B"},
      {"A\xFD\xFE\xFF" "B", U"A・・・B"},
      {"\x83\x5C\x81\x20\x83\x5C", U"ソ・ ソ"},   // a lead byte without its trail
      {"\x83\x5C\x83", U"ソ・"},                   // cut off at the line's end
      {std::string("\x83\x5C\0\x83\x5C", 5), std::u32string(U"ソ\0ソ", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeShiftJis(c.bytes), c.text);
}


// Draws the line and, on a second picture, each character it should hold at
// the pen position the line gives it: the two match when nothing was lost,
// merged or shifted.
void ExpectDrawnWhole(const TextRenderer& text, const std::string& line, const std::u32string& expected) {
  Font font{FontFace::Fixed, 12, 0xFFFFFF};
  Canvas whole(Picture(400, 30, 0x0000FF), &text), pieces(Picture(400, 30, 0x0000FF), &text);
  whole.font = pieces.font = font;
  whole.BrushColor = pieces.BrushColor = 0;
  whole.TextOut(4, 4, line);
  int pen = 4;
  for (char32_t c : expected) {
    std::string one = EncodeShiftJis(testing::Utf8(c));
    pieces.TextOut(pen, 4, one);
    pen += text.Measure(font, one).width;
  }
  EXPECT_EQ(text.Measure(font, line).width, pen - 4);
  int different = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 400; ++x) different += whole.picture.At(x, y) != pieces.picture.At(x, y);
  EXPECT_EQ(different, 0);
}

TEST(Cp932TextTest, ALineIsDrawnWithEveryCharacterAndOneMarkPerBadByte) {
  FreeTypeText text(FindGameFonts());
  ExpectDrawnWhole(text, "\x83\x5C\x81\x60\x81\x5F\x87\x40\xED\x40\xFA\x40", U"ソ～＼①纊ⅰ");
  ExpectDrawnWhole(text, "\x83\x5C\x80\x95\x5C\x8E\xA6", U"ソ・表示");
}

}  // namespace
}  // namespace miltea
