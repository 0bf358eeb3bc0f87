/*
 * Finds a Vorbis stream's length from its two outer pages. OggVorbisFrames checks the page at
 * offset 0, then searches backwards for one that ends exactly at the end of the file, and takes
 * the granule position from it. PageAt accepts a page only when it is whole and Crc agrees with
 * its stored checksum.
 */
#include "platform/shared/ogg_pages.h"

#include <array>

namespace miltea {

namespace {

constexpr std::size_t kPageHeader = 27;
// 27 header bytes, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t kLargestPage = kPageHeader + 255 + 255 * 255;
constexpr int kBeginsStream = 0x02, kEndsStream = 0x04;

std::uint32_t Crc(std::string_view page) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      // Each entry is the remainder of one byte fed in from the top bit, matching the left shift
      // in the loop below.
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The checksum is taken with its own four bytes as zeros.
    const unsigned char c = (i >= 22 && i < 26) ? 0 : static_cast<unsigned char>(page[i]);
    crc = (crc << 8) ^ table[((crc >> 24) ^ c) & 0xFF];
  }
  return crc;
}

std::uint64_t Le(std::string_view b, std::size_t at, int n) {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

struct Page {
  int flags = 0;
  std::uint64_t granule = 0;
  std::uint32_t serial = 0;
  std::string_view body;
  std::size_t end = 0;  // where the next page begins
};

// The whole page at `at`, or nothing when it is cut off or its checksum is wrong.
std::optional<Page> PageAt(std::string_view b, std::size_t at) {
  if (at + kPageHeader > b.size() || b.substr(at, 4) != "OggS" || b[at + 4] != 0) return std::nullopt;
  const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
  if (at + kPageHeader + segments > b.size()) return std::nullopt;
  std::size_t body = 0;
  // The body's length is the sum of the lacing values: 255, 255 and 10 make 520 bytes.
  for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[at + kPageHeader + i]);
  const std::size_t size = kPageHeader + segments + body;
  // Must come before Crc, as substr would quietly shorten a cut-off page.
  if (size > b.size() - at) return std::nullopt;
  if (Crc(b.substr(at, size)) != Le(b, at + 22, 4)) return std::nullopt;
  Page page;
  page.flags = static_cast<unsigned char>(b[at + 5]);
  page.granule = Le(b, at + 6, 8);
  page.serial = static_cast<std::uint32_t>(Le(b, at + 14, 4));
  page.body = b.substr(at + kPageHeader + segments, body);
  page.end = at + size;
  return page;
}

}  // namespace

std::optional<std::int64_t> OggVorbisFrames(std::string_view b, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<std::int64_t> {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  if (b.substr(0, 4) != "OggS") return fail("not an Ogg file");
  const auto first = PageAt(b, 0);
  if (!first) return fail("its first page is damaged");
  if (!(first->flags & kBeginsStream) || first->body.substr(0, 7) != "\x01vorbis")
    return fail("it does not begin a Vorbis stream");
  // The last page ends the file; only the last page's length from the end
  // is looked at.
  const std::size_t from = b.size() > kLargestPage ? b.size() - kLargestPage : 0;
  for (std::size_t at = b.size(); at > from;) {
    // Searching from at - 1 makes every step go strictly backwards, and the loop's condition keeps
    // at above 0 here.
    at = b.rfind("OggS", at - 1);
    if (at == std::string_view::npos || at < from) break;
    const auto last = PageAt(b, at);
    // "OggS" can also turn up by chance inside packet data, so a match that is no valid page, or
    // ends too early, only moves the search on.
    if (!last || last->end != b.size()) continue;
    if (last->serial != first->serial || !(last->flags & kEndsStream))
      return fail("its last page does not end the stream it began");
    // Ogg marks a page on which no packet ends with a granule of all ones, which this refuses;
    // what passes also fits the signed result.
    if (last->granule > (std::uint64_t{1} << 62)) return fail("its last page gives no length");
    return static_cast<std::int64_t>(last->granule);
  }
  return fail("it does not end with a whole page: it is cut off or damaged");
}

}  // namespace miltea
