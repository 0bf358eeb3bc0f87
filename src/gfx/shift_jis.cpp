#include "gfx/shift_jis.h"

#include <algorithm>
#include <map>

#include "gfx/cp932_table.h"

namespace miltea {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character whose UTF-8 form starts at `at` and its length in bytes; a
// length of 0 when the bytes there are no well-formed character (overlong
// forms, surrogates and code points past U+10FFFF included).
std::size_t ReadUtf8(std::string_view text, std::size_t at, char32_t& out) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, out = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, out = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, out = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
    out = out << 6 | (byte(i) & 0x3F);
  }
  if (out < smallest || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return 0;
  return length;
}

// The CP932 code of a character, or none.
bool FindCode(char32_t c, std::uint16_t& code) {
  if (c > 0xFFFF) return false;
  const auto& table = cp932::kEncodings;
  auto found = std::lower_bound(table.begin(), table.end(), c,
                                [](const cp932::Encoding& e, char32_t v) { return e.code_point < v; });
  if (found == table.end() || found->code_point != c) return false;
  code = found->code;
  return true;
}

}  // namespace

std::u32string DecodeShiftJis(std::string_view bytes) {
  const char32_t mark = U'\u30FB';
  std::u32string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    char16_t c = cp932::kSingleByte[b];
    std::size_t length = 1;
    if (cp932::IsLeadByte(b) && i + 1 < bytes.size()) {
      const auto trail = static_cast<unsigned char>(bytes[i + 1]);
      if (trail >= cp932::kFirstTrail && trail <= cp932::kLastTrail) {
        const int row = b <= 0x9F ? b - 0x81 : b - 0xE0 + (0x9F - 0x81 + 1);
        c = cp932::kDoubleByte[row][trail - cp932::kFirstTrail];
        length = 2;
      }
    }
    // A code that is no character marks its first byte only: the next byte
    // may start a character of its own.
    if (c == cp932::kNone) {
      out.push_back(mark);
      ++i;
    } else {
      out.push_back(c);
      i += length;
    }
  }
  return out;
}

std::string EncodeShiftJis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    std::uint16_t code = 0;
    std::size_t length = ReadUtf8(utf8, i, c);
    if (length == 0) {
      // Bytes that are no UTF-8: one "?" for the lead byte and whatever
      // continuation bytes follow it.
      length = 1;
      while (i + length < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + length]))) ++length;
      out += '?';
    } else if (c >= 0xE0000 && c <= 0xE007F) {
      // Tag characters only label a language: dropped, as the C library's
      // converters drop them.
    } else if (!FindCode(c, code)) {
      out += '?';
    } else {
      if (code > 0xFF) out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
    i += length;
  }
  return out;
}

const std::string& Sjis(std::string_view utf8) {
  static std::map<std::string, std::string, std::less<>> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(std::string(utf8), EncodeShiftJis(utf8)).first;
  return it->second;
}

}  // namespace miltea
