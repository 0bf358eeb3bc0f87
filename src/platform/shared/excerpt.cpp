#include "platform/shared/excerpt.h"

namespace miltea {

namespace {

void AddEscaped(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// The length of the well-formed UTF-8 sequence of a letter, a mark or a
// symbol starting at text[i]; 0 for anything to be escaped instead: a stray
// or overlong byte, a surrogate, a C1 control character (U+0080..U+009F,
// which terminals obey as ESC sequences) or a character that reverses the
// order the rest of the line is shown in (U+200E/F, U+202A..U+202E,
// U+2066..U+2069).
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t code;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
  else return 0;
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code <= 0x9F) return 0;
  if (code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
    return 0;
  return length;
}

}  // namespace

std::string Excerpt(std::string_view bytes, std::size_t max_bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size() && i < max_bytes; ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') out += static_cast<char>(c);
    else AddEscaped(out, c);
  }
  if (bytes.size() > max_bytes) out += "...";
  return out;
}

std::string Quoted(std::string_view text, std::size_t max_bytes) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size() && i < max_bytes) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (std::size_t length = PrintableSequence(text, i); length != 0 && i + length <= max_bytes) {
      out.append(text.substr(i, length));
      i += length;
    } else if (length != 0) {
      break;  // a letter that does not fit whole is left out, never cut in half
    } else {
      AddEscaped(out, c);
      ++i;
    }
  }
  if (i < text.size()) out += "...";
  return out + "\"";
}

}  // namespace miltea
