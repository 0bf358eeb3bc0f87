/*
 * Escapes up to max_bytes input bytes; the limit counts input, so 32 bytes can give 131
 * characters, dots included.
 */
#include "platform/excerpt.h"

namespace miltea {

std::string Excerpt(std::string_view bytes, std::size_t max_bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size() && i < max_bytes; ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // A literal backslash is escaped too, so a backslash in the result always starts an escape.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (bytes.size() > max_bytes) out += "...";
  return out;
}

}  // namespace miltea
