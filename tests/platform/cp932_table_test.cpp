// The game's own CP932 table against the C library's converter (glibc's
// iconv, which the game used before it carried its own table): every
// two-byte string reads the same, every character writes the same, and
// broken UTF-8 turns into the same "?"s.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "gfx/shift_jis.h"
#include "support/utf8.h"

namespace miltea {
namespace {

// Converts with iconv the way the game did: each byte (or UTF-8 character)
// the converter refuses becomes `replacement`, and the rest goes on.
class SystemConverter {
 public:
  SystemConverter(const char* to, const char* from) : cd_(iconv_open(to, from)), from_utf8_(std::string_view(from) == "UTF-8") {}
  ~SystemConverter() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view input, std::string_view replacement) {
    std::string out, in(input);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = in.data();
    std::size_t src_left = in.size();
    char buf[256];
    while (src_left > 0) {
      char* dst = buf;
      std::size_t dst_left = sizeof buf;
      std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buf, sizeof buf - dst_left);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        out.append(replacement);
        std::size_t skip = 1;
        if (from_utf8_)
          while (skip < src_left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
        src += skip;
        src_left -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
  bool from_utf8_;
};

std::u32string FromUtf32(const std::string& raw) {
  std::u32string out;
  for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
    auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(raw[i + k])); };
    out.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
  return out;
}


TEST(Cp932TableTest, EveryTwoByteStringReadsAsTheSystemConverterReadsIt) {
  SystemConverter system("UTF-32LE", "CP932");
  ASSERT_TRUE(system.ok()) << "the C library has no CP932 converter";
  const char32_t mark = U'\u30FB';
  const std::string_view mark_bytes(reinterpret_cast<const char*>(&mark), 4);
  int different = 0;
  for (int lead = 0; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string_view two(bytes, 2);
      const std::u32string expected = FromUtf32(system.Convert(two, mark_bytes));
      if (DecodeShiftJis(two) != expected && ++different <= 10)
        ADD_FAILURE() << std::hex << "bytes " << lead << " " << trail;
    }
  EXPECT_EQ(different, 0);
}

TEST(Cp932TableTest, EveryCharacterWritesAsTheSystemConverterWritesIt) {
  SystemConverter system("CP932", "UTF-8");
  ASSERT_TRUE(system.ok());
  int different = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string utf8 = testing::Utf8(c);
    if (EncodeShiftJis(utf8) != system.Convert(utf8, "?") && ++different <= 10)
      ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
  }
  EXPECT_EQ(different, 0);
}

TEST(Cp932TableTest, BrokenUtf8BecomesTheSameQuestionMarks) {
  SystemConverter system("CP932", "UTF-8");
  ASSERT_TRUE(system.ok());
  const std::string cases[] = {
      "a\x80" "b",                     // a lone continuation byte
      "a\xE3\x81" "b",                 // a character cut short, then more
      "a\xE3\x81",                     // cut short at the end
      "\xC0\xAF\xC1\xBF",              // overlong forms
      "\xE0\x80\xAF",                  // overlong in three bytes
      "\xED\xA0\x80\xED\xBF\xBF",      // surrogates
      "\xF4\x90\x80\x80",              // past U+10FFFF
      "\xF8\x88\x80\x80\x80",          // a five-byte form
      "\xFE\xFF\xC2",                  // bytes that never start a character
      "\xE3\x81\x82\x80\x80\xE3\x81\x82",  // stray continuations after a character
      "\xF0\x9F\x98\x80 \xE2\x80\x94",     // no CP932 character, then a JIS form
  };
  for (const std::string& text : cases)
    EXPECT_EQ(EncodeShiftJis(text), system.Convert(text, "?")) << text;
}

}  // namespace
}  // namespace miltea
