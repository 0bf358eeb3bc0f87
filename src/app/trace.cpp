/*
 * Writes a tick's state as one line of JSON, built by hand. TraceLine opens the object and passes
 * a JsonLine to the state list, which calls it back for each field; the sound commands and the
 * FrameHash of the screen follow. The order of the calls is the order of the members.
 */
#include "app/trace.h"

#include <xxhash.h>
#if defined(__x86_64__)
#include <xxh_x86dispatch.h>
#endif

#include <bit>
#include <cstdio>

#include "shell/state_fields.h"

namespace miltea {

static_assert(std::endian::native == std::endian::little,
              "the frame hash reads each pixel's bytes in little-endian order");

std::uint64_t FrameHash(const Picture& picture) {
  std::span<const Pixel> pixels = picture.Pixels();
#if defined(__x86_64__)
  // The library picks the widest vector unit of the machine it runs on: on
  // one with AVX2 this halves the cost of hashing a frame. The hash is the same.
  return XXH3_64bits_dispatch(pixels.data(), pixels.size_bytes());
#else
  return XXH3_64bits(pixels.data(), pixels.size_bytes());
#endif
}

namespace {

// Writes what the state list visits as JSON members, in the list's order.
class JsonLine {
 public:
  void Int(const char* name, std::int64_t v) {
    Key(name);
    out_ += std::to_string(v);
  }
  template <typename Array>
  void Ints(const char* name, const Array& values) {
    Key(name);
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out_ += ',';
      out_ += std::to_string(values[i]);
    }
    out_ += ']';
  }
  template <typename Array>
  void Table(const char* name, const Array& slots) {
    Key(name);
    Open('[');
    for (const auto& slot : slots) {
      // Key knows nothing of array elements, so the comma between slots is put here; the address
      // tells the first slot from the rest.
      if (&slot != &slots[0]) out_ += ',';
      Open('{');
      VisitFields(slot, *this);
      Close('}');
    }
    Close(']');
  }
  void Strings(const char* name, const std::vector<std::string>& values) {
    Key(name);
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out_ += ',';
      String(values[i]);
    }
    out_ += ']';
  }
  void String(const char* name, const std::string& s) {
    Key(name);
    String(s);
  }
  void Open(char c) {
    out_ += c;
    first_ = true;
  }
  // What was just closed is itself a member, so the next key outside needs a comma:
  // {"a":[{"X":1}],"b":2}.
  void Close(char c) {
    out_ += c;
    first_ = false;
  }
  std::string& str() { return out_; }

 private:
  // Open sets first_, so the first key in an object gets no comma.
  void Key(const char* name) {
    out_ += first_ ? "" : ",";
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
  }
  void String(const std::string& s) {
    out_ += '"';
    for (char c : s) {
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
};

}  // namespace

std::string TraceLine(const Game& g, std::int64_t tick, const std::vector<std::string>& sound) {
  JsonLine j;
  j.Open('{');
  j.Int("tick", tick);
  EachStateField(g, j);
  j.Strings("Sound", sound);
  // 16 digits and the final zero; padding keeps the width, so 0xab ends in "00ab".
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(FrameHash(g.Form1.Image1.picture)));
  j.String("Frame", hash);
  j.Close('}');
  return std::move(j.str());
}

}  // namespace miltea
