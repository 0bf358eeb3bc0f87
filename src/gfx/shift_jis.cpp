#include "gfx/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <vector>

namespace miltea {

namespace {

// Opening a converter costs more than most conversions: one per direction is
// kept open, and closed when the program ends.
class Converters {
 public:
  ~Converters() {
    for (auto& [key, cd] : open_)
      if (cd != kFailed) iconv_close(cd);
  }
  iconv_t For(const char* to, const char* from) {
    auto key = std::make_pair(std::string(to), std::string(from));
    auto found = open_.find(key);
    if (found == open_.end()) found = open_.emplace(key, iconv_open(to, from)).first;
    return found->second;
  }
  static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

// Runs iconv over the whole input, replacing each byte it cannot convert.
std::string Convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement) {
  std::string out;
  static Converters converters;
  iconv_t cd = converters.For(to, from);
  if (cd == Converters::kFailed) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in(input);
  char* src = in.data();
  std::size_t src_left = in.size();
  std::vector<char> buf(256);
  while (src_left > 0) {
    char* dst = buf.data();
    std::size_t dst_left = buf.size();
    std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buf.data(), buf.size() - dst_left);
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.append(replacement);
      // Skip one whole UTF-8 character, or one byte of anything else.
      std::size_t skip = 1;
      if (std::string_view(from) == "UTF-8")
        while (skip < src_left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
      src += skip;
      src_left -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

std::u32string DecodeShiftJis(std::string_view bytes) {
  const char32_t mark = U'\u30FB';
  std::string raw = Convert("UTF-32LE", "CP932", bytes,
                            std::string_view(reinterpret_cast<const char*>(&mark), 4));
  std::u32string out;
  for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
    auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(raw[i + k])); };
    out.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
  return out;
}

std::string EncodeShiftJis(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, "?"); }

const std::string& Sjis(std::string_view utf8) {
  static std::map<std::string, std::string, std::less<>> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(std::string(utf8), EncodeShiftJis(utf8)).first;
  return it->second;
}

}  // namespace miltea
